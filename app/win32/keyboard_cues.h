#ifndef TETRAEDER_APP_WIN32_KEYBOARD_CUES_H
#define TETRAEDER_APP_WIN32_KEYBOARD_CUES_H

// The keyboard cues: the underlined C of "&Close" and the focus
// rectangles. Whether they show is the user's setting, as in Windows' own
// dialogs: hidden until the keyboard is used, unless the user has asked
// for access keys always underlined. The window is no dialog, so it does
// here what the dialog manager does for a dialog: it sets the cues when it
// is first shown, and the keys that the dialog manager would answer reveal
// them.

#include <windows.h>

#include "app/form/key_rules.h"

namespace tetraeder {

// WM_CHANGEUISTATE's wParam for the window about to be shown: both cues
// shown when the user has access keys always underlined
// (SPI_GETKEYBOARDCUES); otherwise as the last input decides
// (UIS_INITIALIZE: hidden after the mouse, shown after the keyboard).
WPARAM InitialKeyboardCues(bool alwaysUnderlined);

// The cues (UISF_HIDEACCEL, UISF_HIDEFOCUS) that a keyboard message to a
// control reveals, given what the keyboard rules answer to it (`response`;
// kDefault for WM_SYSKEYDOWN, which they are not asked): Alt, alone or with
// any key, reveals both; a key that moves the focus (Tab, an arrow on a
// button) the focus rectangles; anything else none (0).
WORD CuesRevealedBy(UINT message, Response response);

// Sets the cues of `window`, a top-level window about to be shown, from the
// user's setting.
void InitializeKeyboardCues(HWND window);

// Shows the cues `cues` in the whole window that holds `control` (0: does
// nothing).
void RevealKeyboardCues(HWND control, WORD cues);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_KEYBOARD_CUES_H
