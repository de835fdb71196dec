#include "keyboard_rules.h"

#include <algorithm>
#include <iterator>

#include "app/form/form.h"

namespace tetraeder {

namespace {

constexpr WPARAM kCtrlA = 0x01;
constexpr WPARAM kEscapeChar = 0x1B;

bool IsCloseMnemonic(WPARAM character) { return character == L'c' || character == L'C'; }

// Tab and Shift+Tab; Ctrl+Tab and Alt+Tab are not ours.
KeyAction TabAction(KeyModifiers modifiers) {
  if (modifiers.ctrl || modifiers.alt) return KeyAction::kDefault;
  return modifiers.shift ? KeyAction::kFocusPrevious : KeyAction::kFocusNext;
}

// What both kinds of control do alike: Tab, Alt+C, and no sound for the
// characters of Tab, Enter and Escape.
bool CommonAction(UINT message, WPARAM key, KeyModifiers modifiers, KeyAction& action) {
  if (message == WM_KEYDOWN && key == VK_TAB) {
    action = TabAction(modifiers);
    return true;
  }
  if (message == WM_SYSCHAR && IsCloseMnemonic(key)) {
    action = KeyAction::kPressClose;
    return true;
  }
  if (message == WM_CHAR && (key == L'\t' || key == L'\r' || key == L'\n' || key == kEscapeChar)) {
    action = KeyAction::kSwallow;
    return true;
  }
  return false;
}

}  // namespace

KeyAction FieldKeyAction(UINT message, WPARAM key, KeyModifiers modifiers, bool /*repeat*/) {
  KeyAction action = KeyAction::kDefault;
  if (CommonAction(message, key, modifiers, action)) return action;
  switch (message) {
    case WM_KEYDOWN:
      if (key == VK_RETURN || key == VK_ESCAPE) return KeyAction::kSwallow;
      if (key == 'A' && modifiers.ctrl && !modifiers.alt) return KeyAction::kSelectAll;
      return KeyAction::kDefault;
    case WM_KEYUP:
      return key == VK_RETURN ? KeyAction::kSelectAll : KeyAction::kDefault;
    case WM_CHAR:
      // Ctrl+A has selected already; its character would only beep.
      return key == kCtrlA ? KeyAction::kSwallow : KeyAction::kDefault;
    default:
      return KeyAction::kDefault;
  }
}

KeyAction ButtonKeyAction(UINT message, WPARAM key, KeyModifiers modifiers, bool repeat) {
  KeyAction action = KeyAction::kDefault;
  if (CommonAction(message, key, modifiers, action)) return action;
  switch (message) {
    case WM_KEYDOWN:
      switch (key) {
        case VK_RIGHT:
        case VK_DOWN:
          return KeyAction::kFocusNext;
        case VK_LEFT:
        case VK_UP:
          return KeyAction::kFocusPrevious;
        case VK_RETURN:
          return repeat ? KeyAction::kSwallow : KeyAction::kEnterDown;
        case VK_ESCAPE:
          return KeyAction::kSwallow;
        default:
          return KeyAction::kDefault;
      }
    case WM_KEYUP:
      return key == VK_RETURN ? KeyAction::kEnterUp : KeyAction::kDefault;
    case WM_CHAR:
      // A character with Ctrl is a control character; with Alt it comes as
      // WM_SYSCHAR. So a plain C or c arrives here.
      return IsCloseMnemonic(key) && !modifiers.ctrl && !modifiers.alt ? KeyAction::kPressClose
                                                                       : KeyAction::kDefault;
    default:
      return KeyAction::kDefault;
  }
}

int NextInTabOrder(int id, bool forward) {
  const auto order = TabOrderIds();
  const auto found = std::find(order.begin(), order.end(), id);
  if (found == order.end()) return order.front();
  const auto size = static_cast<std::ptrdiff_t>(order.size());
  const std::ptrdiff_t at = std::distance(order.begin(), found);
  const std::ptrdiff_t next = (at + (forward ? 1 : size - 1)) % size;
  return order[static_cast<std::size_t>(next)];
}

}  // namespace tetraeder
