// The form without a window: its facts hold together (the tab order, the
// ids, no overlaps, the edges that line up, the yellow result fields and
// the fonts); the placement rule keeps the frame at its designed place when
// it fits the work area and otherwise moves it the least distance onto it;
// and the compute action gives the three result texts of an edge length's
// text, under the regional separators, or its errors.

#include "app/form/form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "errors/exceptions.h"
#include "support/scoped_format_settings.h"

namespace tetraeder {
namespace {

// The comparisons are strict, so controls that merely touch do not overlap: with left 0 and width
// 10 beside left 10, the test 10 < 10 is false.
bool Overlap(const FormControl& a, const FormControl& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(Form, TabOrderIsTheFieldsThenTheButtons) {
  const std::array<int, kTabStopCount> expected{kIdEingabe, kIdVol,      kIdSeitenf,
                                                kIdOberf,   kIdBerechne, kIdBitBtn1};
  EXPECT_EQ(TabOrderIds(), expected);
  // Exactly the fields and buttons take the focus.
  for (const FormControl& entry : kFormControls) {
    // Comparing the two conditions checks both directions: a label must have a negative tabOrder,
    // and any other kind must have one of 0 or more.
    EXPECT_EQ(entry.tabOrder >= 0, entry.kind != ControlKind::kLabel) << entry.name;
  }
}

// Every field has one label, on its left on the same row, and no label
// names two fields.
TEST(Form, EachFieldHasItsOwnLabelBesideIt) {
  for (const FormControl& entry : kFormControls) {
    if (entry.kind != ControlKind::kField) continue;
    int labels = 0;
    for (const FieldLabel& pair : kFieldLabels) {
      if (pair.fieldId != entry.id) continue;
      ++labels;
      const FormControl& label = FormControlOf(pair.labelId);
      EXPECT_EQ(label.kind, ControlKind::kLabel) << entry.name;
      // The label must end before the field begins, with at least one unit between them. The next
      // two checks ask only that their vertical ranges intersect, so their tops may differ.
      EXPECT_LT(label.left + label.width, entry.left) << entry.name;
      EXPECT_LT(entry.top, label.top + label.height) << entry.name;
      EXPECT_LT(label.top, entry.top + entry.height) << entry.name;
    }
    EXPECT_EQ(labels, 1) << entry.name;
  }
  // The count above would still pass if two fields shared a label, so the label ids are compared
  // pair by pair.
  for (std::size_t i = 0; i < kFieldLabels.size(); ++i) {
    for (std::size_t j = i + 1; j < kFieldLabels.size(); ++j) {
      EXPECT_NE(kFieldLabels[i].labelId, kFieldLabels[j].labelId);
    }
  }
}

// A screen reader names each field after its label, without the colon.
TEST(Form, EachFieldIsNamedAfterItsLabelWithoutTheColon) {
  EXPECT_EQ(FieldName(kIdEingabe), "Eingabe der Kantenlänge");
  EXPECT_EQ(FieldName(kIdVol), "Volumen");
  EXPECT_EQ(FieldName(kIdSeitenf), "Seitenfläche");
  EXPECT_EQ(FieldName(kIdOberf), "Oberfläche");
  EXPECT_THROW(FieldName(kIdLabel3), std::out_of_range);
  EXPECT_THROW(FieldName(kIdBerechne), std::out_of_range);
}

TEST(Form, ControlIdsAreUniqueAndFound) {
  for (std::size_t i = 0; i < kFormControls.size(); ++i) {
    SCOPED_TRACE(kFormControls[i].name);
    // An id used twice fails here, since the lookup can return only one index and the other
    // entry's comparison then breaks. The addresses are compared next because FormControlOf must
    // refer to the table's own entry, not to a copy.
    EXPECT_EQ(ControlIndexOf(kFormControls[i].id), i);
    EXPECT_EQ(&FormControlOf(kFormControls[i].id), &kFormControls[i]);
  }
  // No control may have the id 0: one lookup reports it as an empty optional, the other by
  // throwing.
  EXPECT_FALSE(ControlIndexOf(0).has_value());
  EXPECT_THROW(FormControlOf(0), std::out_of_range);
}

TEST(Form, NoTwoControlsOverlapAndRightEdgesLineUp) {
  for (std::size_t i = 0; i < kFormControls.size(); ++i) {
    // Overlap gives the same answer in either order, so each pair is tested once and no control
    // against itself.
    for (std::size_t j = i + 1; j < kFormControls.size(); ++j) {
      EXPECT_FALSE(Overlap(kFormControls[i], kFormControls[j]))
          << kFormControls[i].name << " overlaps " << kFormControls[j].name;
    }
  }
  for (const int id : {kIdEingabe, kIdBerechne, kIdBitBtn1}) {
    const FormControl& entry = FormControlOf(id);
    // These three share the right edge 408, so moving or widening one means adjusting the others.
    // Label1 ends 9 units further right, at 417.
    EXPECT_EQ(entry.left + entry.width, 408) << entry.name;
  }
  const FormControl& label1 = FormControlOf(kIdLabel1);
  EXPECT_EQ(label1.left + label1.width, 417);
  // Every control lies inside the client area.
  for (const FormControl& entry : kFormControls) {
    EXPECT_LE(entry.left + entry.width, kFormClientWidth) << entry.name;
    EXPECT_LE(entry.top + entry.height, kFormClientHeight) << entry.name;
  }
}

TEST(Form, OnlyTheResultFieldsAreYellowAndOnlyTheButtonsUseTheWindowFont) {
  for (const FormControl& entry : kFormControls) {
    const bool result = entry.id == kIdVol || entry.id == kIdSeitenf || entry.id == kIdOberf;
    // Equality fails both for a result field that is not yellow and for any other control that is;
    // the font check below works the same way.
    EXPECT_EQ(entry.yellow, result) << entry.name;
    const bool button =
        entry.kind == ControlKind::kButton || entry.kind == ControlKind::kCloseButton;
    EXPECT_EQ(entry.font == FontKind::kWindowFont, button) << entry.name;
  }
}

struct PlacementCase {
  const char* what;
  ScreenRect frame;
  ScreenRect area;
  ScreenPoint expected;
};

// Two frames of the window at its designed place 567,309: one as a usual
// Windows frame draws it around the 433 x 251 client area, one as Qt's
// offscreen platform does.
constexpr ScreenRect kWindowsFrame{567, 309, 449, 290};
constexpr ScreenRect kQtFrame{567, 309, 437, 255};

TEST(PlaceFrameOnArea, MovesTheLeastDistance) {
  const PlacementCase cases[] = {
      {"fits", kWindowsFrame, {0, 0, 1600, 1000}, {567, 309}},
      {"fits exactly at the right and bottom edges", kWindowsFrame, {0, 0, 1016, 599}, {567, 309}},
      {"fits exactly", kQtFrame, {0, 0, 1004, 564}, {567, 309}},
      {"one pixel too narrow", kQtFrame, {0, 0, 1003, 564}, {566, 309}},
      {"one pixel too low", kQtFrame, {0, 0, 1004, 563}, {567, 308}},
      {"800 x 600", kQtFrame, {0, 0, 800, 600}, {363, 309}},
      {"800 x 500", kQtFrame, {0, 0, 800, 500}, {363, 245}},
      {"too far right and down", kWindowsFrame, {0, 0, 1000, 500}, {551, 210}},
      {"area right of and below the frame", kWindowsFrame, {600, 400, 1000, 600}, {600, 400}},
      {"area starts right of the place", kQtFrame, {600, 0, 1024, 768}, {600, 309}},
      {"taskbar or panel at the top", kWindowsFrame, {0, 330, 1600, 670}, {567, 330}},
      {"second monitor left of the first", kWindowsFrame, {-1280, 0, 1280, 1024}, {-449, 309}},
      {"narrower than the frame", kWindowsFrame, {100, 0, 300, 1000}, {100, 309}},
      {"lower than the frame", kWindowsFrame, {0, 50, 1600, 200}, {567, 50}},
      {"smaller in both directions", kWindowsFrame, {10, 20, 190, 80}, {10, 20}},
      {"frame as large as the area", kQtFrame, {5, 6, 437, 255}, {5, 6}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenPoint placed = PlaceFrameOnArea(c.frame, c.area);
    EXPECT_EQ(placed.x, c.expected.x);
    EXPECT_EQ(placed.y, c.expected.y);
  }
}

using test::kCommaSettings;
using test::kPointSettings;
using test::ScopedFormatSettings;

struct ComputeCase {
  const char* edge;
  TFormatSettings settings;
  const char* vol;
  const char* seitenf;
  const char* oberf;
};

TEST(ComputeResultTexts, VolumeFaceAndSurfaceWithTwoDecimals) {
  const ComputeCase cases[] = {
      {"10", kCommaSettings, "117,85", "43,30", "173,21"},
      {"1000", kCommaSettings, "117.851.136,00", "433.012,69", "1.732.050,75"},
      {"0,1", kCommaSettings, "0,00", "0,00", "0,02"},
      {"-3", kCommaSettings, "-3,18", "3,90", "15,59"},
      {" 2.5 ", kPointSettings, "1.84", "2.71", "10.83"},
      {"0", kPointSettings, "0.00", "0.00", "0.00"},
  };
  for (const ComputeCase& c : cases) {
    SCOPED_TRACE(c.edge);
    const ScopedFormatSettings settings(c.settings);
    const ResultTexts texts = ComputeResultTexts(c.edge);
    EXPECT_EQ(texts.vol, c.vol);
    EXPECT_EQ(texts.seitenf, c.seitenf);
    EXPECT_EQ(texts.oberf, c.oberf);
  }
}

TEST(ComputeResultTexts, ErrorsComeThroughAsTheyArise) {
  const ScopedFormatSettings settings(kCommaSettings);
  EXPECT_THROW(ComputeResultTexts("abc"), EConvertError);
  EXPECT_THROW(ComputeResultTexts(""), EConvertError);
  // Not a number under "," settings: the point is no decimal separator.
  EXPECT_THROW(ComputeResultTexts("2.5"), EConvertError);
  // The volume leaves the single range.
  EXPECT_THROW(ComputeResultTexts("7e12"), EOverflow);
  try {
    ComputeResultTexts("abc");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "\"abc\" is an invalid float");
  }
}

TEST(ResultAnnouncement, NamesEachResultByItsLabelInTheFieldsOrder) {
  const ScopedFormatSettings settings(kCommaSettings);
  EXPECT_EQ(ResultAnnouncement(ComputeResultTexts("10")),
            "Volumen: 117,85; Seitenfläche: 43,30; Oberfläche: 173,21");
  // The texts as they stand, whatever they hold.
  EXPECT_EQ(ResultAnnouncement({"1", "", "3"}), "Volumen: 1; Seitenfläche: ; Oberfläche: 3");
}

}  // namespace
}  // namespace tetraeder
