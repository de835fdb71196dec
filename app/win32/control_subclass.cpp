#include "app/win32/control_subclass.h"

#include <commctrl.h>
#include <windowsx.h>

#include "app/form.h"
#include "app/guarded_call.h"
#include "app/win32/keyboard_rules.h"

namespace tetraeder {

namespace {

constexpr UINT_PTR kFieldSubclassId = 1;
constexpr UINT_PTR kButtonSubclassId = 2;

struct FieldState {
  bool autoSelected = false;
  // Inside the field's own handling of a left button press.
  bool inMousePress = false;
};

struct ButtonState {
  bool enterDown = false;
};

KeyModifiers CurrentModifiers() {
  KeyModifiers modifiers;
  modifiers.shift = GetKeyState(VK_SHIFT) < 0;
  modifiers.ctrl = GetKeyState(VK_CONTROL) < 0;
  modifiers.alt = GetKeyState(VK_MENU) < 0;
  return modifiers;
}

bool IsKeyboardMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR ||
         message == WM_SYSCHAR;
}

// Bit 30 of a key-down's lParam: the key was already down.
bool IsRepeat(LPARAM lParam) { return (lParam & (1 << 30)) != 0; }

void MoveFocus(HWND control, bool forward) {
  HWND parent = GetParent(control);
  if (HWND next = GetDlgItem(parent, NextInTabOrder(GetDlgCtrlID(control), forward))) {
    SetFocus(next);
  }
}

void SelectWholeText(HWND field, FieldState& state) {
  SendMessageW(field, EM_SETSEL, 0, -1);
  state.autoSelected = true;
}

LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR data) {
  auto& state = *reinterpret_cast<FieldState*>(data);
  return GuardedCall([&]() -> LRESULT {
    if (IsKeyboardMessage(message)) {
      switch (FieldKeyAction(message, wParam, CurrentModifiers(), IsRepeat(lParam))) {
        case KeyAction::kDefault:
          break;
        case KeyAction::kFocusNext:
          MoveFocus(field, true);
          return 0;
        case KeyAction::kFocusPrevious:
          MoveFocus(field, false);
          return 0;
        case KeyAction::kSelectAll:
          SelectWholeText(field, state);
          return 0;
        case KeyAction::kPressClose:
          PressButton(GetParent(field), kIdBitBtn1);
          return 0;
        case KeyAction::kSwallow:
        case KeyAction::kEnterDown:
        case KeyAction::kEnterUp:
          return 0;
      }
      return DefSubclassProc(field, message, wParam, lParam);
    }
    switch (message) {
      case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
        if (!state.inMousePress) SelectWholeText(field, state);
        return result;
      }
      case WM_KILLFOCUS:
        state.autoSelected = false;
        return DefSubclassProc(field, message, wParam, lParam);
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK: {
        state.inMousePress = true;
        const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
        state.inMousePress = false;
        return result;
      }
      case WM_LBUTTONUP: {
        const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
        RECT client{};
        GetClientRect(field, &client);
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!state.autoSelected && GetFocus() == field && PtInRect(&client, at)) {
          SelectWholeText(field, state);
        }
        return result;
      }
      case WM_NCDESTROY:
        RemoveWindowSubclass(field, FieldProc, kFieldSubclassId);
        delete &state;
        return DefSubclassProc(field, message, wParam, lParam);
      default:
        return DefSubclassProc(field, message, wParam, lParam);
    }
  });
}

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR data) {
  auto& state = *reinterpret_cast<ButtonState*>(data);
  return GuardedCall([&]() -> LRESULT {
    if (IsKeyboardMessage(message)) {
      switch (ButtonKeyAction(message, wParam, CurrentModifiers(), IsRepeat(lParam))) {
        case KeyAction::kDefault:
          return DefSubclassProc(button, message, wParam, lParam);
        case KeyAction::kFocusNext:
          MoveFocus(button, true);
          return 0;
        case KeyAction::kFocusPrevious:
          MoveFocus(button, false);
          return 0;
        case KeyAction::kEnterDown:
          state.enterDown = true;
          return 0;
        case KeyAction::kEnterUp:
          if (state.enterDown) {
            state.enterDown = false;
            PressButton(GetParent(button), GetDlgCtrlID(button));
          }
          return 0;
        case KeyAction::kPressClose:
          PressButton(GetParent(button), kIdBitBtn1);
          return 0;
        case KeyAction::kSwallow:
        case KeyAction::kSelectAll:
          return 0;
      }
    }
    switch (message) {
      case WM_SETFOCUS:
        // A focused push button is the window's default button.
        if ((GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON) {
          SendMessageW(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        }
        return DefSubclassProc(button, message, wParam, lParam);
      case WM_KILLFOCUS:
        state.enterDown = false;
        if ((GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
          SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        }
        return DefSubclassProc(button, message, wParam, lParam);
      case WM_NCDESTROY:
        RemoveWindowSubclass(button, ButtonProc, kButtonSubclassId);
        delete &state;
        return DefSubclassProc(button, message, wParam, lParam);
      default:
        return DefSubclassProc(button, message, wParam, lParam);
    }
  });
}

}  // namespace

void SubclassField(HWND field) {
  SetWindowSubclass(field, FieldProc, kFieldSubclassId,
                    reinterpret_cast<DWORD_PTR>(new FieldState));
}

void SubclassButton(HWND button) {
  SetWindowSubclass(button, ButtonProc, kButtonSubclassId,
                    reinterpret_cast<DWORD_PTR>(new ButtonState));
}

void PressButton(HWND window, int id) {
  HWND button = GetDlgItem(window, id);
  if (!button || !IsWindowEnabled(button)) return;
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

}  // namespace tetraeder
