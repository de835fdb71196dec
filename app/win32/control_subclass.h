#ifndef TETRAEDER_APP_WIN32_CONTROL_SUBCLASS_H
#define TETRAEDER_APP_WIN32_CONTROL_SUBCLASS_H

// The form's fields and buttons, subclassed (SetWindowSubclass) so that the
// window's keyboard, focus and mouse rules (app/form/key_rules.h) decide
// their input. The main window is no dialog and runs no dialog manager:
// the subclass procedure translates a control's message into the rules'
// Input, asks the main window's KeyRules, and carries out the Response:
// the focus to the next or previous control in tab order, the field's whole
// text selected (EM_SETSEL), a button pressed as its click presses it
// (WM_COMMAND / BN_CLICKED to its parent), or the message swallowed.
// Besides, what is Windows' own:
//  - Alt and the keys that move the focus reveal the keyboard cues
//    (keyboard_cues.h);
//  - a focused push button is the window's default button;
//  - the owner-drawn close button is drawn anew, hot, while the mouse is
//    over it, as the system's own push buttons are.

#include <windows.h>

#include <optional>

#include "app/form/key_rules.h"

namespace tetraeder {

// The rules' input for a keyboard message with its wParam and lParam, the
// modifiers as they are held now: WM_KEYDOWN is the key with no character
// (repeat: bit 30 of lParam, the key was down already), WM_KEYUP the key,
// WM_CHAR the character apart from its key, WM_SYSCHAR the access key.
// nullopt for any other message: WM_SYSKEYDOWN (Alt, F10, Alt+F4) stays the
// control's own.
std::optional<Input> KeyInputOf(UINT message, WPARAM wParam, LPARAM lParam, Modifiers modifiers);

// Shift, Ctrl and Alt as the message being handled found them.
Modifiers HeldModifiers();

// Subclasses `control`, a field or button of the form (a label stays as it
// is), so that `rules` decide its input; `rules` outlive the control.
void SubclassControl(HWND control, KeyRules& rules);

// The mouse is over the subclassed owner-drawn `button`.
bool ButtonIsHot(HWND button);

// Presses a button of `window` by its control id, as its click does.
void PressButton(HWND window, int id);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_CONTROL_SUBCLASS_H
