// The form's facts hold together: the tab order, the ids, no overlaps, the
// edges that line up, the yellow result fields and the fonts.

#include "app/form/form.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

}  // namespace
}  // namespace tetraeder
