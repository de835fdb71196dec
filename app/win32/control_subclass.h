#ifndef TETRAEDER_APP_WIN32_CONTROL_SUBCLASS_H
#define TETRAEDER_APP_WIN32_CONTROL_SUBCLASS_H

// The keyboard and mouse rules of the form's fields and buttons, carried
// out by subclassing each control (SetWindowSubclass):
//  - Tab / Shift+Tab move the focus around the tab order, wrapping; the
//    arrow keys do so from a button;
//  - Enter on a button presses it when the key comes up on that button;
//  - Enter in a field selects its whole text when it comes up; no
//    character goes in, no sound;
//  - Escape does nothing and makes no sound;
//  - Alt+C anywhere, and C or c on a button, press the close button;
//  - Ctrl+A selects a field's whole text;
//  - auto-select: a field that gets the focus other than by a left mouse
//    press selects its whole text; so does the first left button release
//    inside it after it got the focus;
//  - Alt and the keys that move the focus reveal the keyboard cues
//    (keyboard_cues.h);
//  - the owner-drawn close button is drawn anew, hot, while the mouse is
//    over it, as the system's own push buttons are.
// A press is WM_COMMAND / BN_CLICKED to the control's parent, as a click
// would send it.

#include <windows.h>

namespace tetraeder {

void SubclassField(HWND field);
void SubclassButton(HWND button);

// The mouse is over the subclassed owner-drawn `button`.
bool ButtonIsHot(HWND button);

// Presses a button of `window` by its control id, as its click does.
void PressButton(HWND window, int id);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_CONTROL_SUBCLASS_H
