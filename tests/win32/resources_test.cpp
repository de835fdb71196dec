// The resources as the program file carries them: this test program links
// the program's own resource script and reads them the way the window does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "close_button.h"
#include "window.h"

namespace tetraeder {
namespace {

// The glyph drawn by its own Draw onto a 16 x 16 bitmap filled with
// `background`: the pixels as 0x00RRGGBB, row by row.
std::vector<DWORD> DrawnOn(const CloseGlyph& glyph, COLORREF background) {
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
  std::vector<DWORD> pixels(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + 256);
  for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
  SelectObject(dc, old);
  DeleteObject(target);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The door decoded by user32 as an icon image, as the program does it:
// 16 x 16, drawn on the pixel grid, so that every pixel is either
// transparent or opaque.
TEST(CloseGlyph, DecodesToTheDoor) {
  CloseGlyph glyph(GetModuleHandleW(nullptr));
  ASSERT_FALSE(glyph.Empty());
  EXPECT_EQ(glyph.Size().cx, 16);
  EXPECT_EQ(glyph.Size().cy, 16);

  // Drawn onto white and onto black, a transparent pixel shows the
  // background and an opaque one the same colour on both.
  const auto onWhite = DrawnOn(glyph, RGB(255, 255, 255));
  const auto onBlack = DrawnOn(glyph, RGB(0, 0, 0));
  int transparent = 0;
  int opaque = 0;
  for (int i = 0; i < 256; ++i) {
    if (onWhite[i] == 0xFFFFFF && onBlack[i] == 0) ++transparent;
    if (onWhite[i] == onBlack[i]) ++opaque;
  }
  // The door fills part of the square; its surroundings are transparent.
  EXPECT_GT(transparent, 16);
  EXPECT_GT(opaque, 16);
  EXPECT_EQ(transparent + opaque, 256);
}

// Soft edges and premultiplied colour, with a glyph that has them
// (soft_glyph.rc, in a resource module of its own): a pixel of alpha 128
// adds half its colour to black and lets half of white through; a
// transparent pixel adds nothing, whatever colour it carries.
TEST(CloseGlyph, BlendsSoftEdgesByTheirAlpha) {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  ASSERT_TRUE(length > 0 && length < MAX_PATH);
  std::wstring module(path, length);
  module.resize(module.find_last_of(L"\\/") + 1);
  module += L"soft_glyph.dll";
  HMODULE resources = LoadLibraryExW(module.c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(resources, nullptr) << "cannot load soft_glyph.dll: error " << GetLastError();
  {
    CloseGlyph glyph(resources);
    ASSERT_FALSE(glyph.Empty());
    EXPECT_EQ(glyph.Size().cx, 4);
    EXPECT_EQ(glyph.Size().cy, 1);
    const auto onBlack = DrawnOn(glyph, RGB(0, 0, 0));
    const auto onWhite = DrawnOn(glyph, RGB(255, 255, 255));
    // Red, green and blue of a pixel (0x00RRGGBB), each within one step of
    // rounding.
    auto expectNear = [](DWORD pixel, int red, int green, int blue, const char* what) {
      SCOPED_TRACE(what);
      EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), red, 1);
      EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), green, 1);
      EXPECT_NEAR(static_cast<int>(pixel & 0xFF), blue, 1);
    };
    expectNear(onBlack[0], 0, 0, 0, "transparent white on black");
    expectNear(onWhite[0], 255, 255, 255, "transparent white on white");
    expectNear(onBlack[1], 128, 128, 128, "half-transparent white on black");
    expectNear(onWhite[1], 255, 255, 255, "half-transparent white on white");
    expectNear(onBlack[2], 100, 50, 20, "half-transparent brown on black");
    expectNear(onWhite[2], 227, 177, 147, "half-transparent brown on white");
    expectNear(onBlack[3], 0, 0, 255, "opaque blue on black");
    expectNear(onWhite[3], 0, 0, 255, "opaque blue on white");
    // Nothing beyond the glyph's four pixels.
    EXPECT_EQ(onBlack[4], 0u);
    EXPECT_EQ(onBlack[16], 0u);
  }
  FreeLibrary(resources);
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
