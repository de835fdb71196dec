// The frame's place in the Windows API: the placement rule on RECTs, and
// the frame around a client area.

#include "placement.h"

#include <gtest/gtest.h>

namespace tetraeder {
namespace {

TEST(PlaceOnWorkArea, MovesTheFrameAndKeepsItsSize) {
  // The designed frame of a 433 x 251 client area with a usual frame, on a
  // work area too small for it at its place (the rule itself: app/form/placement).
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
