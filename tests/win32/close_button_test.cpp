// The close button's glyph and caption: one block, centred in the button,
// the glyph first and 4 pixels before the caption; and the face it draws
// for its state.

#include "close_button.h"

#include <gtest/gtest.h>
#include <vssym32.h>

namespace tetraeder {
namespace {

struct LayoutCase {
  const char* what;
  RECT button;
  SIZE glyph;
  SIZE caption;
  RECT expectedGlyph;
  RECT expectedCaption;
};

TEST(PlaceGlyphAndCaption, CentresGlyphAndCaptionTogether) {
  const LayoutCase cases[] = {
      // BitBtn1's 79 x 52 with the 16 x 16 door and a 27 x 15 caption: the
      // block is 16 + 4 + 27 = 47 wide, (79 - 47) / 2 = 16 from the left.
      {"the close button", {0, 0, 79, 52}, {16, 16}, {27, 15}, {16, 18, 32, 34}, {36, 18, 63, 33}},
      {"offset button", {10, 20, 89, 72}, {16, 16}, {27, 15}, {26, 38, 42, 54}, {46, 38, 73, 53}},
      // An odd remainder leaves the extra pixel on the right and bottom.
      {"odd remainder", {0, 0, 80, 53}, {16, 16}, {27, 15}, {16, 18, 32, 34}, {36, 19, 63, 34}},
      {"caption taller than the glyph",
       {0, 0, 79, 52},
       {16, 16},
       {27, 24},
       {16, 18, 32, 34},
       {36, 14, 63, 38}},
      // Without a glyph the caption is centred alone.
      {"no glyph", {0, 0, 79, 52}, {0, 0}, {27, 15}, {26, 0, 26, 0}, {26, 18, 53, 33}},
      // A block wider than the button overhangs on both sides alike.
      {"wider than the button",
       {0, 0, 40, 20},
       {16, 16},
       {40, 15},
       {-10, 2, 6, 18},
       {10, 2, 50, 17}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    const GlyphCaptionPlaces places = PlaceGlyphAndCaption(c.button, c.glyph, c.caption, 4);
    EXPECT_EQ(places.glyph.left, c.expectedGlyph.left);
    EXPECT_EQ(places.glyph.top, c.expectedGlyph.top);
    EXPECT_EQ(places.glyph.right, c.expectedGlyph.right);
    EXPECT_EQ(places.glyph.bottom, c.expectedGlyph.bottom);
    EXPECT_EQ(places.caption.left, c.expectedCaption.left);
    EXPECT_EQ(places.caption.top, c.expectedCaption.top);
    EXPECT_EQ(places.caption.right, c.expectedCaption.right);
    EXPECT_EQ(places.caption.bottom, c.expectedCaption.bottom);
  }
}

TEST(PlaceGlyphAndCaption, KeepsTheSpacingBetweenGlyphAndCaption) {
  for (const int spacing : {0, 4, 9}) {
    const GlyphCaptionPlaces places =
        PlaceGlyphAndCaption(RECT{0, 0, 79, 52}, SIZE{16, 16}, SIZE{27, 15}, spacing);
    EXPECT_EQ(places.caption.left - places.glyph.right, spacing);
    // Centred: the space left of the glyph and right of the caption differ
    // by at most one pixel.
    const LONG leftSpace = places.glyph.left;
    const LONG rightSpace = 79 - places.caption.right;
    EXPECT_LE(rightSpace - leftSpace, 1);
    EXPECT_GE(rightSpace - leftSpace, 0);
  }
}

// The theme's face for the button's state, decided as the system's own
// push buttons ("Berechne") decide it: the mouse over the button shows it
// hot unless it is pressed or disabled, and hot wins over the focused
// button's defaulted face.
TEST(PushButtonThemeState, FollowsTheSystemsPushButtons) {
  struct Case {
    const char* what;
    ButtonLook look;
    int state;
  };
  const Case cases[] = {
      {"at rest", {false, false, false, false}, PBS_NORMAL},
      {"focused", {false, false, false, true}, PBS_DEFAULTED},
      {"mouse over it", {false, false, true, false}, PBS_HOT},
      {"mouse over the focused button", {false, false, true, true}, PBS_HOT},
      {"pressed with the mouse over it", {false, true, true, true}, PBS_PRESSED},
      {"pressed by the keyboard", {false, true, false, true}, PBS_PRESSED},
      {"disabled with the mouse over it", {true, false, true, false}, PBS_DISABLED},
      {"disabled and pressed", {true, true, false, true}, PBS_DISABLED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PushButtonThemeState(c.look), c.state);
  }
}

}  // namespace
}  // namespace tetraeder
