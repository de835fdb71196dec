// The keyboard cues as the window decides them, without a screen: Wine
// keeps no keyboard-cue state (WM_QUERYUISTATE always answers "shown") and
// underlines access keys always, so only Windows itself shows them hidden.

#include "keyboard_cues.h"

#include <gtest/gtest.h>

namespace tetraeder {
namespace {

TEST(KeyboardCues, AtFirstTheUsersSettingOrTheLastInputDecides) {
  // Access keys always underlined: both cues shown from the start.
  EXPECT_EQ(InitialKeyboardCues(true), MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS));
  // Otherwise Windows decides by the last input, as for its own dialogs:
  // hidden after the mouse, shown after the keyboard.
  EXPECT_EQ(InitialKeyboardCues(false),
            MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEACCEL | UISF_HIDEFOCUS));
}

TEST(KeyboardCues, AltAndFocusKeysRevealThem) {
  struct Case {
    const char* what;
    UINT message;
    Response response;
    WORD revealed;
  };
  const Case cases[] = {
      {"Alt", WM_SYSKEYDOWN, Response::kDefault, UISF_HIDEACCEL | UISF_HIDEFOCUS},
      {"Alt+C going down", WM_SYSKEYDOWN, Response::kDefault, UISF_HIDEACCEL | UISF_HIDEFOCUS},
      {"Tab", WM_KEYDOWN, Response::kFocusNext, UISF_HIDEFOCUS},
      {"Shift+Tab, an arrow on a button", WM_KEYDOWN, Response::kFocusPrevious, UISF_HIDEFOCUS},
      {"an arrow in a field", WM_KEYDOWN, Response::kDefault, 0},
      {"Enter in a field", WM_KEYUP, Response::kSelectAll, 0},
      {"Enter on a button", WM_KEYDOWN, Response::kSwallow, 0},
      {"Enter coming up on a button", WM_KEYUP, Response::kPress, 0},
      {"a letter", WM_CHAR, Response::kDefault, 0},
      {"C on a button", WM_CHAR, Response::kPressClose, 0},
      {"Alt+C's character", WM_SYSCHAR, Response::kPressClose, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CuesRevealedBy(c.message, c.response), c.revealed);
  }
}

}  // namespace
}  // namespace tetraeder
