// The form's controls in the Windows API: the kinds' styles and the control
// font as the system makes it.

#include "form_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace tetraeder {
namespace {

TEST(FormControls, ExactlyTheFieldsAndButtonsAreTabStops) {
  for (const FormControl& entry : kFormControls) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ((ControlStyle(entry.kind) & WS_TABSTOP) != 0, entry.kind != ControlKind::kLabel);
  }
}

TEST(FormControls, FieldsAreEditableSingleLineAndScroll) {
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
