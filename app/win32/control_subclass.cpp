#include "control_subclass.h"

#include <windowsx.h>

#include "app/form/form.h"
#include "app/reporting/reporter.h"
#include "keyboard_cues.h"
#include "system_libraries.h"

namespace tetraeder {

namespace {

constexpr UINT_PTR kControlSubclassId = 1;
// The window property that holds a subclassed control's state.
constexpr const wchar_t* kControlStateProperty = L"TetraederControlState";

// What a subclassed control keeps of its own; the rest is the rules'.
struct ControlState {
  KeyRules* rules;
  int id;
  bool button;
  // Inside the control's own handling of a left button press.
  bool inMousePress = false;
  // The mouse is over the button (tracked for the owner-drawn close button,
  // which draws its hot state itself).
  bool hot = false;
};

NamedKey KeyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_RETURN:
      return NamedKey::kEnter;
    case VK_ESCAPE:
      return NamedKey::kEscape;
    case VK_TAB:
      return NamedKey::kTab;
    case VK_LEFT:
      return NamedKey::kLeft;
    case VK_RIGHT:
      return NamedKey::kRight;
    case VK_UP:
      return NamedKey::kUp;
    case VK_DOWN:
      return NamedKey::kDown;
    case 'A':
      return NamedKey::kA;
    default:
      return NamedKey::kOther;
  }
}

// Bit 30 of a key-down's lParam: the key was already down.
bool IsRepeat(LPARAM lParam) { return (lParam & (1 << 30)) != 0; }

void MoveFocus(HWND control, bool forward) {
  HWND parent = GetParent(control);
  if (HWND next = GetDlgItem(parent, NextInTabOrder(GetDlgCtrlID(control), forward))) {
    SetFocus(next);
  }
}

// Carries out the rules' answer to an input of `control`; false when it is
// the control's own handling.
bool CarryOut(HWND control, Response response) {
  switch (response) {
    case Response::kDefault:
      return false;
    case Response::kSwallow:
      return true;
    case Response::kFocusNext:
      MoveFocus(control, true);
      return true;
    case Response::kFocusPrevious:
      MoveFocus(control, false);
      return true;
    case Response::kSelectAll:
      SendMessageW(control, EM_SETSEL, 0, -1);
      return true;
    case Response::kPress:
      PressButton(GetParent(control), GetDlgCtrlID(control));
      return true;
    case Response::kPressClose:
      PressButton(GetParent(control), kIdBitBtn1);
      return true;
  }
  return false;
}

// The control's own handling of a message, after the subclass.
LRESULT NextProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return CommonControlsFunctions().DefSubclassProc(control, message, wParam, lParam);
}

DWORD ButtonType(HWND button) {
  return static_cast<DWORD>(GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK);
}

// A focused push button is the window's default button.
void ShowAsDefault(HWND button, bool focused) {
  const DWORD from = focused ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON;
  const DWORD to = focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  if (ButtonType(button) == from) SendMessageW(button, BM_SETSTYLE, to, TRUE);
}

// The owner-drawn button is drawn anew when the mouse comes onto it or
// leaves it.
void SetHot(HWND button, ControlState& state, bool hot) {
  if (!state.button || state.hot == hot || ButtonType(button) != BS_OWNERDRAW) return;
  state.hot = hot;
  if (hot) {
    TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, button, 0};
    TrackMouseEvent(&leave);
  }
  InvalidateRect(button, nullptr, FALSE);
}

// The left button came up over the client area of the focused control.
bool ReleasedInside(HWND control, LPARAM lParam) {
  RECT client{};
  GetClientRect(control, &client);
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return GetFocus() == control && PtInRect(&client, at);
}

LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR data) noexcept {
  auto& state = *reinterpret_cast<ControlState*>(data);
  // The control's own handling of a message may end in its destruction,
  // and its state with it; the rules are the main window's.
  KeyRules& rules = *state.rules;
  const int id = state.id;
  return GuardedCall([&]() -> LRESULT {
    if (const std::optional<Input> input = KeyInputOf(message, wParam, lParam, HeldModifiers())) {
      const Response response = rules.Decide(id, *input);
      RevealKeyboardCues(control, CuesRevealedBy(message, response));
      if (CarryOut(control, response)) return 0;
      return NextProc(control, message, wParam, lParam);
    }
    switch (message) {
      case WM_SYSKEYDOWN:
        RevealKeyboardCues(control, CuesRevealedBy(message, Response::kDefault));
        return NextProc(control, message, wParam, lParam);
      case WM_SETFOCUS: {
        if (state.button) ShowAsDefault(control, true);
        const FocusCause cause = state.inMousePress ? FocusCause::kMousePress : FocusCause::kOther;
        const LRESULT result = NextProc(control, message, wParam, lParam);
        CarryOut(control, rules.Decide(id, {.kind = InputKind::kFocusIn, .focusCause = cause}));
        return result;
      }
      case WM_KILLFOCUS:
        CarryOut(control, rules.Decide(id, {.kind = InputKind::kFocusOut}));
        if (state.button) ShowAsDefault(control, false);
        return NextProc(control, message, wParam, lParam);
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK: {
        state.inMousePress = true;
        const LRESULT result = NextProc(control, message, wParam, lParam);
        if (IsWindow(control)) state.inMousePress = false;
        return result;
      }
      case WM_LBUTTONUP: {
        const LRESULT result = NextProc(control, message, wParam, lParam);
        if (!IsWindow(control)) return result;
        const bool inside = ReleasedInside(control, lParam);
        CarryOut(control, rules.Decide(id, {.kind = InputKind::kLeftButtonUp, .inside = inside}));
        return result;
      }
      case WM_MOUSEMOVE:
        SetHot(control, state, true);
        return NextProc(control, message, wParam, lParam);
      case WM_MOUSELEAVE:
        SetHot(control, state, false);
        return NextProc(control, message, wParam, lParam);
      case WM_NCDESTROY:
        RemovePropW(control, kControlStateProperty);
        CommonControlsFunctions().RemoveWindowSubclass(control, ControlProc, kControlSubclassId);
        delete &state;
        return NextProc(control, message, wParam, lParam);
      default:
        return NextProc(control, message, wParam, lParam);
    }
  });
}

}  // namespace

std::optional<Input> KeyInputOf(UINT message, WPARAM wParam, LPARAM lParam, Modifiers modifiers) {
  const auto character = static_cast<char32_t>(wParam);
  switch (message) {
    case WM_KEYDOWN:
      return Input{.kind = InputKind::kKeyDown,
                   .key = KeyOf(wParam),
                   .modifiers = modifiers,
                   .repeat = IsRepeat(lParam)};
    case WM_KEYUP:
      // Bit 30 is always set as a key comes up; Windows repeats no release.
      return Input{.kind = InputKind::kKeyUp, .key = KeyOf(wParam), .modifiers = modifiers};
    case WM_CHAR:
      return Input{.kind = InputKind::kCharacter, .character = character, .modifiers = modifiers};
    case WM_SYSCHAR:
      return Input{.kind = InputKind::kAccessKey, .character = character, .modifiers = modifiers};
    default:
      return std::nullopt;
  }
}

Modifiers HeldModifiers() {
  return Modifiers{.shift = GetKeyState(VK_SHIFT) < 0,
                   .ctrl = GetKeyState(VK_CONTROL) < 0,
                   .alt = GetKeyState(VK_MENU) < 0};
}

void SubclassControl(HWND control, KeyRules& rules) {
  const int id = GetDlgCtrlID(control);
  const std::optional<std::size_t> index = ControlIndexOf(id);
  if (!index || kFormControls[*index].kind == ControlKind::kLabel) return;
  const bool button = kFormControls[*index].kind != ControlKind::kField;
  auto* state = new ControlState{&rules, id, button};
  SetPropW(control, kControlStateProperty, state);
  CommonControlsFunctions().SetWindowSubclass(control, ControlProc, kControlSubclassId,
                                              reinterpret_cast<DWORD_PTR>(state));
}

bool ButtonIsHot(HWND button) {
  const auto* state = static_cast<const ControlState*>(GetPropW(button, kControlStateProperty));
  return state && state->hot;
}

void PressButton(HWND window, int id) {
  HWND button = GetDlgItem(window, id);
  // A missing or disabled button gives no command. Otherwise the command is sent, not posted: the
  // window has handled the press by the time this returns.
  if (!button || !IsWindowEnabled(button)) return;
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

}  // namespace tetraeder
