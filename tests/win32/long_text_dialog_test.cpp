// The long-text dialog's layout: the text as large as it is up to three
// quarters of the work area's width and half its height, scroll bars
// beyond that, the buttons at the bottom right, never cut off, and the
// buttons as large as their captions in the dialog's font need.

#include "long_text_dialog.h"

#include <gtest/gtest.h>

namespace tetraeder {
namespace {

// The rows below fill these fields by position, so their order matters. Rectangles are in client
// coordinates, with right and bottom just outside the area.
struct LayoutCase {
  const char* what;
  SIZE textExtent;
  SIZE workArea;
  int iconSize;
  RECT icon, text, ok, cancel;
  SIZE client;
  bool horizontalScroll, verticalScroll;
};

// Checks each edge separately, so a failure names the rectangle and the edge that is off.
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
        LayOutLongTextDialog(c.textExtent, c.workArea, c.iconSize, bars, kLongTextDialogButton);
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

TEST(LongTextDialogButtonSize, HoldsTheLargerCaptionWithItsMargins) {
  const struct {
    const char* what;
    SIZE ok, cancel, button;
  } cases[] = {
      // "OK" and "Cancel" in Tahoma of -11 and Segoe UI of -12: the
      // dialog's usual look.
      {"small captions keep the smallest button", {17, 13}, {35, 13}, {88, 26}},
      {"the smallest button, exactly", {50, 16}, {68, 16}, {88, 26}},
      {"one pixel wider than the smallest button", {20, 16}, {69, 16}, {89, 26}},
      {"one pixel higher than the smallest button", {20, 17}, {60, 17}, {88, 27}},
      // A message font of -27: lines 33 pixels high.
      {"a large font", {45, 33}, {92, 33}, {112, 43}},
      {"the wider caption sizes both", {120, 16}, {35, 16}, {140, 26}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SIZE button = LongTextDialogButtonSize(c.ok, c.cancel);
    EXPECT_EQ(button.cx, c.button.cx);
    EXPECT_EQ(button.cy, c.button.cy);
  }
}

TEST(LayOutLongTextDialog, LargerButtonsMoveAndWidenTheDialog) {
  // The first layout above with buttons of 112 x 43: the buttons side by
  // side at the bottom right, the dialog wide enough for both and its
  // bottom below them.
  const LongTextDialogLayout layout =
      LayOutLongTextDialog({200, 60}, {1280, 1024}, 32, {17, 17}, {112, 43});
  ExpectRect(layout.text, {56, 12, 264, 76}, "text");
  ExpectRect(layout.ok, {34, 88, 146, 131}, "OK");
  ExpectRect(layout.cancel, {152, 88, 264, 131}, "Cancel");
  EXPECT_EQ(layout.client.cx, 276);
  EXPECT_EQ(layout.client.cy, 143);
  // Buttons wider than the text: the dialog follows them.
  const LongTextDialogLayout wide =
      LayOutLongTextDialog({100, 16}, {1280, 1024}, 32, {17, 17}, {150, 43});
  ExpectRect(wide.ok, {12, 56, 162, 99}, "wide OK");
  ExpectRect(wide.cancel, {168, 56, 318, 99}, "wide Cancel");
  EXPECT_EQ(wide.client.cx, 330);
  EXPECT_EQ(wide.client.cy, 111);
}

}  // namespace
}  // namespace tetraeder
