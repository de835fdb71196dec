// The taskbar's picture of the main window: the size it is drawn at for
// the size DWM asks for, and the bitmap DWM gets, scaled and opaque.

#include "taskbar_preview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tetraeder {
namespace {

TEST(ThumbnailSize, KeepsTheWindowsProportionsWithinTheLimit) {
  struct Case {
    const char* what;
    SIZE source, largest, expected;
  };
  const Case cases[] = {
      {"the width limits", {400, 200}, {200, 200}, {200, 100}},
      {"the height limits", {200, 400}, {200, 200}, {100, 200}},
      {"rounded to the nearest pixel", {449, 290}, {200, 120}, {186, 120}},
      {"never larger than the window", {100, 50}, {400, 300}, {100, 50}},
      {"a sliver keeps one pixel", {1000, 1}, {100, 100}, {100, 1}},
      {"an empty window", {0, 0}, {100, 100}, {1, 1}},
      {"nothing asked for", {433, 251}, {0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SIZE size = ThumbnailSize(c.source, c.largest);
    EXPECT_EQ(size.cx, c.expected.cx);
    EXPECT_EQ(size.cy, c.expected.cy);
  }
}

TEST(ThumbnailSize, TakesTheWidthFromTheHighWord) {
  // WM_DWMSENDICONICTHUMBNAIL: x (width) in the high word, y in the low.
  const SIZE asked = RequestedThumbnailSize(MAKELPARAM(120, 200));
  EXPECT_EQ(asked.cx, 200);
  EXPECT_EQ(asked.cy, 120);
}

// A source of 40 x 20 pixels: red on the left half, blue on the right,
// drawn by GDI, which leaves the fourth byte of each pixel zero.
class TwoColourSource : public ::testing::Test {
 protected:
  void SetUp() override {
    dc_ = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc_, nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(info.bmiHeader), 40, -20, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap_, nullptr);
    old_ = SelectObject(dc_, bitmap_);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    const RECT left{0, 0, 20, 20};
    const RECT right{20, 0, 40, 20};
    FillRect(dc_, &left, red);
    FillRect(dc_, &right, blue);
    DeleteObject(red);
    DeleteObject(blue);
  }
  void TearDown() override {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }

  // The pixels of `bitmap` as 0xAARRGGBB, row by row from the top.
  static std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap, SIZE size) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.cx) * size.cy);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(info.bmiHeader), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC dc = CreateCompatibleDC(nullptr);
    GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.cy), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    return pixels;
  }

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

TEST_F(TwoColourSource, ScaledOpaqueBitmapShrinksTheSourceAndMakesEveryPixelOpaque) {
  const SIZE size{10, 5};
  HBITMAP scaled = ScaledOpaqueBitmap(dc_, SIZE{40, 20}, size);
  ASSERT_NE(scaled, nullptr);
  BITMAP facts{};
  ASSERT_TRUE(GetObjectW(scaled, sizeof(facts), &facts));
  EXPECT_EQ(facts.bmWidth, 10);
  EXPECT_EQ(facts.bmHeight, 5);
  EXPECT_EQ(facts.bmBitsPixel, 32);
  const auto pixels = PixelsOf(scaled, size);
  DeleteObject(scaled);
  for (LONG y = 0; y < size.cy; ++y) {
    SCOPED_TRACE(y);
    // Away from the middle, where the halves may blend, each half keeps
    // its colour, opaque.
    EXPECT_EQ(pixels[static_cast<std::size_t>(y) * size.cx + 1], 0xFFFF0000u);
    EXPECT_EQ(pixels[static_cast<std::size_t>(y) * size.cx + 8], 0xFF0000FFu);
    for (LONG x = 0; x < size.cx; ++x) {
      EXPECT_EQ(pixels[static_cast<std::size_t>(y) * size.cx + x] >> 24, 0xFFu) << x;
    }
  }
}

TEST_F(TwoColourSource, ScaledOpaqueBitmapOfNoSizeIsNone) {
  EXPECT_EQ(ScaledOpaqueBitmap(dc_, SIZE{40, 20}, SIZE{0, 5}), nullptr);
  EXPECT_EQ(ScaledOpaqueBitmap(dc_, SIZE{40, 20}, SIZE{5, -1}), nullptr);
}

}  // namespace
}  // namespace tetraeder
