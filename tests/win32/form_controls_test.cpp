// The form table: the eleven controls in creation order at their places,
// the tab order, the kinds' styles and the control font.

#include "app/win32/form_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace tetraeder {
namespace {

RECT StoredRect(const FormControl& entry) {
  return RECT{entry.left, entry.top, entry.left + entry.width, entry.top + entry.height};
}

TEST(FormLayout, TabOrderIsTheFieldsThenTheButtons) {
  const std::array<int, kTabStopCount> expected{kIdEingabe, kIdVol,      kIdSeitenf,
                                                kIdOberf,   kIdBerechne, kIdBitBtn1};
  EXPECT_EQ(TabOrderIds(), expected);
  // Exactly the fields and buttons take the focus.
  for (const FormControl& entry : kFormControls) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(entry.tabOrder >= 0, entry.kind != ControlKind::kLabel);
    EXPECT_EQ((ControlStyle(entry.kind) & WS_TABSTOP) != 0, entry.kind != ControlKind::kLabel);
  }
}

TEST(FormLayout, ControlIdsAreUniqueAndFound) {
  for (std::size_t i = 0; i < kFormControls.size(); ++i) {
    SCOPED_TRACE(kFormControls[i].name);
    EXPECT_EQ(ControlIndexOf(kFormControls[i].id), i);
  }
  EXPECT_FALSE(ControlIndexOf(0).has_value());
}

TEST(FormLayout, NoTwoControlsOverlapAndRightEdgesLineUp) {
  for (std::size_t i = 0; i < kFormControls.size(); ++i) {
    for (std::size_t j = i + 1; j < kFormControls.size(); ++j) {
      const RECT a = StoredRect(kFormControls[i]);
      const RECT b = StoredRect(kFormControls[j]);
      RECT both{};
      EXPECT_FALSE(IntersectRect(&both, &a, &b))
          << kFormControls[i].name << " overlaps " << kFormControls[j].name;
    }
  }
  for (const int id : {kIdEingabe, kIdBerechne, kIdBitBtn1}) {
    const FormControl& entry = kFormControls[*ControlIndexOf(id)];
    EXPECT_EQ(entry.left + entry.width, 408) << entry.name;
  }
  const FormControl& label1 = kFormControls[*ControlIndexOf(kIdLabel1)];
  EXPECT_EQ(label1.left + label1.width, 417);
  // Every control lies inside the client area.
  for (const FormControl& entry : kFormControls) {
    EXPECT_LE(entry.left + entry.width, kFormClientWidth) << entry.name;
    EXPECT_LE(entry.top + entry.height, kFormClientHeight) << entry.name;
  }
}

TEST(FormLayout, FieldsAreEditableSingleLineAndScroll) {
  const DWORD style = ControlStyle(ControlKind::kField);
  EXPECT_EQ(style & ES_READONLY, 0u);
  EXPECT_EQ(style & ES_MULTILINE, 0u);
  EXPECT_NE(style & ES_AUTOHSCROLL, 0u);
  // The selection shows only while a field has the focus.
  EXPECT_EQ(style & ES_NOHIDESEL, 0u);
  EXPECT_NE(ControlExStyle(ControlKind::kField) & WS_EX_CLIENTEDGE, 0u);
  EXPECT_EQ(ControlStyle(ControlKind::kCloseButton) & BS_TYPEMASK,
            static_cast<DWORD>(BS_OWNERDRAW));
  EXPECT_EQ(ControlStyle(ControlKind::kButton) & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON));
  // Only the result fields are yellow.
  for (const FormControl& entry : kFormControls) {
    const bool result = entry.id == kIdVol || entry.id == kIdSeitenf || entry.id == kIdOberf;
    EXPECT_EQ(entry.yellow, result) << entry.name;
  }
}

// The control font as the system makes it. (The stored sizes of labels and
// fields are starting points: at run time they follow the font's metrics,
// which differ between Windows' Arial and the font Wine puts in its place.)
class ControlFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dc_ = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc_, nullptr);
    ASSERT_NE(fonts_.Get(FontKind::kControlFont), nullptr);
    old_ = SelectObject(dc_, fonts_.Get(FontKind::kControlFont));
  }
  void TearDown() override {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  FormFonts fonts_;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

TEST_F(ControlFontTest, IsArialOf21PixelCharacters) {
  const LOGFONTW font = ControlLogFont();
  EXPECT_EQ(font.lfHeight, -21);
  EXPECT_EQ(std::wstring(font.lfFaceName), L"Arial");
  EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
  EXPECT_EQ(font.lfQuality, DRAFT_QUALITY);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_FALSE(font.lfItalic);
  EXPECT_FALSE(font.lfUnderline);

  TEXTMETRICW metrics{};
  ASSERT_TRUE(GetTextMetricsW(dc_, &metrics));
  // Character height without internal leading.
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 21);
}

}  // namespace
}  // namespace tetraeder
