// The long-text dialog's layout: the text as large as it is up to three
// quarters of the work area's width and half its height, scroll bars
// beyond that, the buttons at the bottom right, never cut off.

#include "long_text_dialog.h"

#include <gtest/gtest.h>

namespace tetraeder {
namespace {

struct LayoutCase {
  const char* what;
  SIZE textExtent;
  SIZE workArea;
  int iconSize;
  RECT icon, text, ok, cancel;
  SIZE client;
  bool horizontalScroll, verticalScroll;
};

void ExpectRect(const RECT& actual, const RECT& expected, const char* what) {
  EXPECT_EQ(actual.left, expected.left) << what;
  EXPECT_EQ(actual.top, expected.top) << what;
  EXPECT_EQ(actual.right, expected.right) << what;
  EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

TEST(LayOutLongTextDialog, TextScrollsBeyondItsLargestSize) {
  // Scroll bars 17 pixels thick; 12 pixels of margin; buttons of 88 x 26.
  const SIZE bars{17, 17};
  const LayoutCase cases[] = {
      {"a few short lines",
       {200, 60},
       {1280, 1024},
       32,
       {12, 12, 44, 44},
       {56, 12, 264, 76},
       {82, 88, 170, 114},
       {176, 88, 264, 114},
       {276, 126},
       false,
       false},
      {"one line wider than three quarters of the work area",
       {2000, 16},
       {1280, 1024},
       32,
       {12, 12, 44, 44},
       {56, 12, 1016, 49},
       {834, 61, 922, 87},
       {928, 61, 1016, 87},
       {1028, 99},
       true,
       false},
      {"more lines than half the work area's height",
       {300, 3000},
       {1280, 1024},
       32,
       {12, 12, 44, 44},
       {56, 12, 381, 524},
       {199, 536, 287, 562},
       {293, 536, 381, 562},
       {393, 574},
       false,
       true},
      {"too wide and too high on a small screen",
       {1000, 1000},
       {800, 600},
       32,
       {12, 12, 44, 44},
       {56, 12, 673, 329},
       {491, 341, 579, 367},
       {585, 341, 673, 367},
       {685, 379},
       true,
       true},
      {"a text narrower than the buttons, a large icon",
       {10, 16},
       {1280, 1024},
       48,
       {12, 12, 60, 60},
       {72, 12, 90, 32},
       {12, 72, 100, 98},
       {106, 72, 194, 98},
       {206, 110},
       false,
       false},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    const LongTextDialogLayout layout =
        LayOutLongTextDialog(c.textExtent, c.workArea, c.iconSize, bars);
    ExpectRect(layout.icon, c.icon, "icon");
    ExpectRect(layout.text, c.text, "text");
    ExpectRect(layout.ok, c.ok, "OK");
    ExpectRect(layout.cancel, c.cancel, "Cancel");
    EXPECT_EQ(layout.client.cx, c.client.cx);
    EXPECT_EQ(layout.client.cy, c.client.cy);
    EXPECT_EQ(layout.horizontalScroll, c.horizontalScroll);
    EXPECT_EQ(layout.verticalScroll, c.verticalScroll);
  }
}

}  // namespace
}  // namespace tetraeder
