// The form's controls in the Windows API: the kinds' styles, the control
// font as the system makes it, and the frame's place: the placement rule on
// RECTs, and the frame around a client area.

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

TEST(PlaceOnWorkArea, MovesTheFrameAndKeepsItsSize) {
  // The designed frame of a 433 x 251 client area with a usual frame, on a
  // work area too small for it at its place (the rule itself: app/form/form.h).
  const RECT designed{567, 309, 567 + 449, 309 + 290};
  const RECT placed = PlaceOnWorkArea(designed, RECT{0, 0, 1000, 500});
  EXPECT_EQ(placed.left, 551);
  EXPECT_EQ(placed.top, 210);
  EXPECT_EQ(placed.right, 551 + 449);
  EXPECT_EQ(placed.bottom, 210 + 290);
  // A work area that does not start at 0,0.
  const RECT right = PlaceOnWorkArea(designed, RECT{600, 400, 1600, 1000});
  EXPECT_EQ(right.left, 600);
  EXPECT_EQ(right.top, 400);
}

TEST(FrameForClient, KeepsTheCornerAndAddsTheFrame) {
  const RECT frame = FrameForClient(567, 309, 433, 251, WS_OVERLAPPEDWINDOW, 0);
  EXPECT_EQ(frame.left, 567);
  EXPECT_EQ(frame.top, 309);
  // A sizable frame with a caption is wider and taller than its client
  // area, by the same amount on the left and right.
  EXPECT_GT(frame.right - frame.left, 433);
  EXPECT_GT(frame.bottom - frame.top, 251 + GetSystemMetrics(SM_CYCAPTION) - 1);
  EXPECT_EQ((frame.right - frame.left - 433) % 2, 0);
}

}  // namespace
}  // namespace tetraeder
