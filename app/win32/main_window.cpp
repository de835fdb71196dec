#include "app/win32/main_window.h"

#include <windowsx.h>

#include <stdexcept>
#include <string>

#include "app/wide_text.h"
#include "app/win32/application.h"
#include "app/win32/application_icon.h"
#include "app/win32/close_button.h"
#include "app/win32/control_subclass.h"
#include "app/win32/guarded_call.h"
#include "app/win32/placement.h"
#include "measures/measures.h"
#include "numtext/numtext.h"

namespace tetraeder {

TfMain* fMain = nullptr;

namespace {

std::string FieldText(HWND field) {
  const int length = GetWindowTextLengthW(field);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(field, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied));
  return WideToUtf8(text);
}

// A field shows a new text from its beginning, however long it is.
void ShowText(HWND field, const std::string& text) {
  SetWindowTextW(field, Utf8ToWide(text).c_str());
  SendMessageW(field, EM_SETSEL, 0, 0);
  SendMessageW(field, EM_SCROLLCARET, 0, 0);
}

bool IsChildOf(HWND parent, HWND control) {
  return control && IsWindow(control) && GetParent(control) == parent;
}

}  // namespace

void TfMain::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  // No icon of its own: the title bar shows the application icon.
  windowClass.hIcon = ApplicationIcon(instance, false);
  windowClass.hIconSm = ApplicationIcon(instance, true);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kMainWindowClass;
  if (!RegisterClassExW(&windowClass)) {
    throw std::runtime_error("cannot register the main window's class");
  }
}

TfMain::TfMain(HINSTANCE instance, HWND owner) : instance_(instance) {
  // Reachable while the form is being built.
  fMain = this;
  const RECT wanted = FrameForClient(kFormLeft, kFormTop, kFormClientWidth, kFormClientHeight,
                                     kFormStyle, kFormExStyle);
  const RECT frame = PlaceOnWorkArea(wanted, WorkAreaNear(wanted));
  window_ = CreateWindowExW(kFormExStyle, kMainWindowClass, kFormTitle, kFormStyle, frame.left,
                            frame.top, frame.right - frame.left, frame.bottom - frame.top, owner,
                            nullptr, instance, this);
  if (!window_) {
    fMain = nullptr;
    throw std::runtime_error("cannot create the main window");
  }
}

TfMain::~TfMain() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
  if (fMain == this) fMain = nullptr;
}

void TfMain::Show() {
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
  UpdateWindow(window_);
}

void TfMain::b_berechneClick() {
  const std::string t = FieldText(Control(kIdEingabe));
  const double edge = ParseNumber(t);
  const Measures m = ComputeMeasures(edge);
  const std::string V = FormatNumber(m.V, 2);
  const std::string S = FormatNumber(m.S, 2);
  const std::string O = FormatNumber(m.O, 2);
  ShowText(Control(kIdVol), V);
  ShowText(Control(kIdSeitenf), S);
  ShowText(Control(kIdOberf), O);
}

LRESULT CALLBACK TfMain::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<TfMain*>(create->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TfMain*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  // A failed WM_CREATE ends the window's creation.
  const LRESULT whenFailed = message == WM_CREATE ? -1 : 0;
  return GuardedCall([&] { return self->HandleMessage(window, message, wParam, lParam); },
                     whenFailed);
}

LRESULT TfMain::HandleMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
    HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
    HANDLE_MSG(hwnd, WM_CTLCOLOREDIT, OnCtlColor);
    HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColor);
    HANDLE_MSG(hwnd, WM_DRAWITEM, OnDrawItem);
    HANDLE_MSG(hwnd, WM_ACTIVATE, OnActivate);
    HANDLE_MSG(hwnd, WM_SYSCHAR, OnSysChar);
    HANDLE_MSG(hwnd, WM_SYSCOMMAND, OnSysCommand);
    HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      window_ = nullptr;
      return DefWindowProcW(hwnd, uMsg, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, uMsg, wParam, lParam);
  }
}

BOOL TfMain::OnCreate(HWND window, LPCREATESTRUCTW) {
  const auto controls = CreateFormControls(window, instance_, fonts_);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    switch (kFormControls[i].kind) {
      case ControlKind::kField:
        SubclassField(controls[i]);
        break;
      case ControlKind::kButton:
      case ControlKind::kCloseButton:
        SubclassButton(controls[i]);
        break;
      case ControlKind::kLabel:
        break;
    }
  }
  return TRUE;
}

void TfMain::OnCommand(HWND window, int id, HWND, UINT code) {
  if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return;
  if (id == kIdBerechne && code == BN_CLICKED) {
    b_berechneClick();
  } else if (id == kIdBitBtn1) {
    // The close button closes its window, as the close box does; posted, so
    // that the button's own handling is over before the window goes.
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
}

HBRUSH TfMain::OnCtlColor(HWND window, HDC dc, HWND control, int type) {
  if (HBRUSH brush = FormControlColor(control, dc)) return brush;
  const UINT message = type == CTLCOLOR_EDIT ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
  return reinterpret_cast<HBRUSH>(DefWindowProcW(window, message, reinterpret_cast<WPARAM>(dc),
                                                 reinterpret_cast<LPARAM>(control)));
}

void TfMain::OnDrawItem(HWND, const DRAWITEMSTRUCT* item) {
  if (item->CtlID != static_cast<UINT>(kIdBitBtn1)) return;
  if (!glyph_) glyph_.emplace(instance_);
  DrawCloseButton(*item, *glyph_);
}

void TfMain::OnActivate(HWND window, UINT state, HWND, BOOL minimized) {
  if (state == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (IsChildOf(window, focus)) focusWhenInactive_ = focus;
    return;
  }
  if (minimized) return;
  // The focus goes back where it was; the first time to the first control
  // in tab order, e_eingabe.
  HWND target = IsChildOf(window, focusWhenInactive_) ? focusWhenInactive_ : Control(kIdEingabe);
  SetFocus(target);
}

void TfMain::OnSysChar(HWND window, TCHAR character, int repeat) {
  if (character == L'c' || character == L'C') {
    PressButton(window, kIdBitBtn1);
    return;
  }
  FORWARD_WM_SYSCHAR(window, character, repeat, DefWindowProcW);
}

void TfMain::OnSysCommand(HWND window, UINT command, int x, int y) {
  // Minimised, the window goes with the application's window, which
  // carries the taskbar entry.
  if ((command & 0xFFF0) == SC_MINIMIZE) {
    if (Application* app = Application::Instance(); app && app->Window()) {
      ShowWindow(app->Window(), SW_MINIMIZE);
      return;
    }
  }
  FORWARD_WM_SYSCOMMAND(window, command, x, y, DefWindowProcW);
}

void TfMain::OnDestroy(HWND) {
  if (Application* app = Application::Instance()) app->Terminate();
}

}  // namespace tetraeder
