// The resources as the program file carries them: this test program links
// the program's own resource script and reads them the way the window does.

#include <gtest/gtest.h>
#include <objbase.h>

#include <vector>

#include "app/win32/application_icon.h"
#include "app/win32/close_glyph.h"

namespace tetraeder {
namespace {

class ComTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  }
  void TearDown() override {
    if (initialized_) CoUninitialize();
  }
  bool initialized_ = false;
};

// The door decoded by the Windows Imaging Component: 16 x 16, with soft
// edges (alpha between 0 and 255) and premultiplied colour.
TEST_F(ComTest, CloseGlyphDecodesToTheDoor) {
  ASSERT_TRUE(initialized_);
  CloseGlyph glyph(GetModuleHandleW(nullptr));
  ASSERT_FALSE(glyph.Empty());
  EXPECT_EQ(glyph.Size().cx, 16);
  EXPECT_EQ(glyph.Size().cy, 16);

  // Drawn onto white and onto black, a transparent pixel shows the
  // background and an opaque one the same colour on both.
  auto drawOn = [&](COLORREF background) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = -16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, target);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, 16, 16};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    glyph.Draw(dc, 0, 0);
    GdiFlush();
    std::vector<DWORD> pixels(static_cast<const DWORD*>(bits),
                              static_cast<const DWORD*>(bits) + 256);
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
  };
  const auto onWhite = drawOn(RGB(255, 255, 255));
  const auto onBlack = drawOn(RGB(0, 0, 0));
  int transparent = 0;
  int opaque = 0;
  for (int i = 0; i < 256; ++i) {
    const DWORD w = onWhite[i] & 0xFFFFFF;
    const DWORD b = onBlack[i] & 0xFFFFFF;
    if (w == 0xFFFFFF && b == 0) ++transparent;
    if (w == b) ++opaque;
  }
  // The door fills part of the square; its surroundings are transparent.
  EXPECT_GT(transparent, 16);
  EXPECT_GT(opaque, 16);
  EXPECT_LT(transparent + opaque, 256 + 1);
}

// MAINICON gives the system's large and small sizes.
TEST(ApplicationIcon, LoadsTheSystemSizes) {
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "small" : "large");
    HICON icon = ApplicationIcon(GetModuleHandleW(nullptr), small);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    ASSERT_NE(info.hbmColor, nullptr);
    GetObjectW(info.hbmColor, sizeof(colour), &colour);
    EXPECT_EQ(colour.bmWidth, GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON));
    EXPECT_EQ(colour.bmHeight, GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
}

// All six sizes of the group, each from its own entry.
TEST(ApplicationIcon, GroupHoldsSixSizes) {
  HINSTANCE module = GetModuleHandleW(nullptr);
  for (const int size : {256, 128, 64, 48, 32, 16}) {
    SCOPED_TRACE(size);
    HICON icon = static_cast<HICON>(
        LoadImageW(module, L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof(colour), &colour);
    EXPECT_EQ(colour.bmWidth, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  // The group's directory names six images.
  HRSRC group = FindResourceW(module, L"MAINICON", RT_GROUP_ICON);
  ASSERT_NE(group, nullptr);
  const auto* directory = static_cast<const WORD*>(LockResource(LoadResource(module, group)));
  ASSERT_NE(directory, nullptr);
  EXPECT_EQ(directory[1], 1);  // type: icon
  EXPECT_EQ(directory[2], 6);  // count
}

}  // namespace
}  // namespace tetraeder
