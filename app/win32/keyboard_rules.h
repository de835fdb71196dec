#ifndef TETRAEDER_APP_WIN32_KEYBOARD_RULES_H
#define TETRAEDER_APP_WIN32_KEYBOARD_RULES_H

// The window's keyboard rules as decisions on one keyboard message; the
// subclassed controls (control_subclass.h) carry them out. The main window
// is no dialog and runs no dialog manager: every key the rules name is
// decided here, everything else goes to the control's own handling.

#include <windows.h>

namespace tetraeder {

enum class KeyAction {
  kDefault,        // the control's own handling
  kSwallow,        // nothing happens, no character goes in, no sound
  kFocusNext,      // focus to the next control in tab order, wrapping
  kFocusPrevious,  // focus to the previous control in tab order, wrapping
  kSelectAll,      // the field's whole text selected (counts as auto-select)
  kEnterDown,      // Enter went down on this button
  kEnterUp,        // Enter came up: press the button if it went down here
  kPressClose,     // press the close button (its mnemonic)
};

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// `message` is WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN or WM_SYSCHAR,
// `key` its wParam; `repeat` is true for an auto-repeated key-down.
KeyAction FieldKeyAction(UINT message, WPARAM key, KeyModifiers modifiers, bool repeat);
KeyAction ButtonKeyAction(UINT message, WPARAM key, KeyModifiers modifiers, bool repeat);

// The control id that follows `id` in the tab order (`forward`) or precedes
// it, wrapping at both ends. An id outside the tab order gives the first.
int NextInTabOrder(int id, bool forward);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_KEYBOARD_RULES_H
