#include "control_subclass.h"

#include <windowsx.h>

#include "app/form/form.h"
#include "app/reporting/reporter.h"
#include "common_controls.h"
#include "keyboard_cues.h"
#include "keyboard_rules.h"

namespace tetraeder {

namespace {

constexpr UINT_PTR kFieldSubclassId = 1;
constexpr UINT_PTR kButtonSubclassId = 2;
// The window property that holds a subclassed button's state.
constexpr const wchar_t* kButtonStateProperty = L"TetraederButtonState";

struct FieldState {
  bool autoSelected = false;
  // Inside the field's own handling of a left button press.
  bool inMousePress = false;
};

struct ButtonState {
  bool enterDown = false;
  // The mouse is over the button (tracked for the owner-drawn close button,
  // which draws its hot state itself).
  bool hot = false;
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
         message == WM_SYSKEYDOWN || message == WM_SYSCHAR;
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

// The control's own handling of a message, after the subclass.
LRESULT NextProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return CommonControlsFunctions().DefSubclassProc(control, message, wParam, lParam);
}

bool IsOwnerDrawn(HWND button) {
  return (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
}

// The owner-drawn button is drawn anew when the mouse comes onto it or
// leaves it.
void SetHot(HWND button, ButtonState& state, bool hot) {
  if (state.hot == hot || !IsOwnerDrawn(button)) return;
  state.hot = hot;
  if (hot) {
    TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, button, 0};
    TrackMouseEvent(&leave);
  }
  InvalidateRect(button, nullptr, FALSE);
}

LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR data) noexcept {
  auto& state = *reinterpret_cast<FieldState*>(data);
  return GuardedCall([&]() -> LRESULT {
    if (IsKeyboardMessage(message)) {
      const KeyAction action =
          FieldKeyAction(message, wParam, CurrentModifiers(), IsRepeat(lParam));
      RevealKeyboardCues(field, CuesRevealedBy(message, action));
      switch (action) {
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
      return NextProc(field, message, wParam, lParam);
    }
    switch (message) {
      case WM_SETFOCUS: {
        const LRESULT result = NextProc(field, message, wParam, lParam);
        if (!state.inMousePress) SelectWholeText(field, state);
        return result;
      }
      case WM_KILLFOCUS:
        state.autoSelected = false;
        return NextProc(field, message, wParam, lParam);
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK: {
        state.inMousePress = true;
        const LRESULT result = NextProc(field, message, wParam, lParam);
        state.inMousePress = false;
        return result;
      }
      case WM_LBUTTONUP: {
        const LRESULT result = NextProc(field, message, wParam, lParam);
        RECT client{};
        GetClientRect(field, &client);
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!state.autoSelected && GetFocus() == field && PtInRect(&client, at)) {
          SelectWholeText(field, state);
        }
        return result;
      }
      case WM_NCDESTROY:
        CommonControlsFunctions().RemoveWindowSubclass(field, FieldProc, kFieldSubclassId);
        delete &state;
        return NextProc(field, message, wParam, lParam);
      default:
        return NextProc(field, message, wParam, lParam);
    }
  });
}

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR data) noexcept {
  auto& state = *reinterpret_cast<ButtonState*>(data);
  return GuardedCall([&]() -> LRESULT {
    if (IsKeyboardMessage(message)) {
      const KeyAction action =
          ButtonKeyAction(message, wParam, CurrentModifiers(), IsRepeat(lParam));
      RevealKeyboardCues(button, CuesRevealedBy(message, action));
      switch (action) {
        case KeyAction::kDefault:
          return NextProc(button, message, wParam, lParam);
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
        return NextProc(button, message, wParam, lParam);
      case WM_KILLFOCUS:
        state.enterDown = false;
        if ((GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
          SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        }
        return NextProc(button, message, wParam, lParam);
      case WM_MOUSEMOVE:
        SetHot(button, state, true);
        return NextProc(button, message, wParam, lParam);
      case WM_MOUSELEAVE:
        SetHot(button, state, false);
        return NextProc(button, message, wParam, lParam);
      case WM_NCDESTROY:
        RemovePropW(button, kButtonStateProperty);
        CommonControlsFunctions().RemoveWindowSubclass(button, ButtonProc, kButtonSubclassId);
        delete &state;
        return NextProc(button, message, wParam, lParam);
      default:
        return NextProc(button, message, wParam, lParam);
    }
  });
}

}  // namespace

void SubclassField(HWND field) {
  CommonControlsFunctions().SetWindowSubclass(field, FieldProc, kFieldSubclassId,
                                              reinterpret_cast<DWORD_PTR>(new FieldState));
}

void SubclassButton(HWND button) {
  auto* state = new ButtonState;
  SetPropW(button, kButtonStateProperty, state);
  CommonControlsFunctions().SetWindowSubclass(button, ButtonProc, kButtonSubclassId,
                                              reinterpret_cast<DWORD_PTR>(state));
}

bool ButtonIsHot(HWND button) {
  const auto* state = static_cast<const ButtonState*>(GetPropW(button, kButtonStateProperty));
  return state && state->hot;
}

void PressButton(HWND window, int id) {
  HWND button = GetDlgItem(window, id);
  if (!button || !IsWindowEnabled(button)) return;
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

}  // namespace tetraeder
