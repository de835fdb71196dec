// The placement rule: the frame stays at its designed place when it fits
// the work area and otherwise moves the least distance onto it.

#include "app/form/placement.h"

#include <gtest/gtest.h>

namespace tetraeder {
namespace {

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

}  // namespace
}  // namespace tetraeder
