// The frame is placed at its designed position when it fits the work area
// and otherwise moved the least distance onto it.

#include "app/win32/placement.h"

#include <gtest/gtest.h>

namespace tetraeder {
namespace {

struct PlacementCase {
  const char* what;
  RECT frame;
  RECT work;
  POINT expected;
};

TEST(PlaceOnWorkArea, MovesTheLeastDistance) {
  // The designed frame of a 433 x 251 client area with a usual frame.
  const RECT designed{567, 309, 567 + 449, 309 + 290};
  const PlacementCase cases[] = {
      {"fits", designed, {0, 0, 1600, 1000}, {567, 309}},
      {"fits exactly at the right and bottom edges", designed, {0, 0, 1016, 599}, {567, 309}},
      {"too far right and down", designed, {0, 0, 1000, 500}, {551, 210}},
      {"work area right of and below the frame", designed, {600, 400, 1600, 1000}, {600, 400}},
      {"taskbar at the top", designed, {0, 330, 1600, 1000}, {567, 330}},
      {"second monitor left of the first", designed, {-1280, 0, 0, 1024}, {-449, 309}},
      {"narrower than the frame", designed, {100, 0, 400, 1000}, {100, 309}},
      {"lower than the frame", designed, {0, 50, 1600, 250}, {567, 50}},
      {"smaller in both directions", designed, {10, 20, 200, 100}, {10, 20}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RECT placed = PlaceOnWorkArea(c.frame, c.work);
    EXPECT_EQ(placed.left, c.expected.x);
    EXPECT_EQ(placed.top, c.expected.y);
    // The size never changes.
    EXPECT_EQ(placed.right - placed.left, c.frame.right - c.frame.left);
    EXPECT_EQ(placed.bottom - placed.top, c.frame.bottom - c.frame.top);
  }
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
