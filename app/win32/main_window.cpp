#include "main_window.h"

#include <windowsx.h>

#include <string>

#include "app/form/form.h"
#include "application.h"
#include "control_subclass.h"
#include "encoding/encoding.h"
#include "keyboard_cues.h"
#include "screen_reader.h"
#include "taskbar_preview.h"

namespace tetraeder {

TfMain* fMain = nullptr;

namespace {

std::string FieldText(HWND field) {
  const int length = GetWindowTextLengthW(field);
  // One character more than the text, for the terminator that GetWindowTextW writes: "3,5" needs a
  // buffer of 4.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(field, text.data(), length + 1);
  // The reported length may exceed what was copied, so the copied count, which leaves out the
  // terminator, decides.
  text.resize(static_cast<size_t>(copied));
  return WideToUtf8(text);
}

// A field shows a new text from its beginning, however long it is.
void ShowText(HWND field, const std::string& text) {
  SetWindowTextW(field, Utf8ToWide(text).c_str());
  SendMessageW(field, EM_SETSEL, 0, 0);
  SendMessageW(field, EM_SCROLLCARET, 0, 0);
}

// True for direct children only; IsWindow rejects a remembered handle whose control is gone.
bool IsChildOf(HWND parent, HWND control) {
  return control && IsWindow(control) && GetParent(control) == parent;
}

}  // namespace

TfMain::TfMain(HINSTANCE instance, HWND owner) : instance_(instance) {
  // Reachable while the form is being built.
  fMain = this;
  const std::wstring title = Utf8ToWide(kFormTitle);
  // A constructor that throws gets no destructor call, so fMain has to be cleared here or it would
  // dangle.
  try {
    CreateAttached(kFormExStyle, kMainWindowClass, title.c_str(), kFormStyle, FormFrame(), owner,
                   instance, "the main window");
  } catch (...) {
    fMain = nullptr;
    throw;
  }
}

TfMain::~TfMain() {
  // The window goes while the object still handles its messages.
  if (HWND window = Handle()) DestroyWindow(window);
  if (fMain == this) fMain = nullptr;
}

void TfMain::Show() {
  InitializeKeyboardCues(Handle());
  ShowWindow(Handle(), SW_SHOWNORMAL);
  SetForegroundWindow(Handle());
  // Paints now instead of waiting until the message queue is empty.
  UpdateWindow(Handle());
}

void TfMain::b_berechneClick() {
  const ResultTexts results = ComputeResultTexts(FieldText(Control(kIdEingabe)));
  ShowText(Control(kIdVol), results.vol);
  ShowText(Control(kIdSeitenf), results.seitenf);
  ShowText(Control(kIdOberf), results.oberf);
  // Said once the fields show it; an error never gets here, its dialog
  // speaks for itself.
  AnnounceCompletion(Handle(), ResultAnnouncement(results));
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
    case WM_SYSCOLORCHANGE:
      ForwardSystemColorChange(hwnd);
      TaskbarPictureChanged();
      return 0;
    case WM_SIZE:  // a new size, maximized or restored
    case WM_THEMECHANGED:
    case WM_SETTINGCHANGE:  // the frame's metrics, the fonts
      TaskbarPictureChanged();
      return DefWindowProcW(hwnd, uMsg, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, uMsg, wParam, lParam);
  }
}

void TfMain::TaskbarPictureChanged() const {
  TaskbarPreview(GetWindow(Handle(), GW_OWNER)).Invalidate();
}

BOOL TfMain::OnCreate(HWND window, LPCREATESTRUCTW) {
  for (HWND control : CreateFormControls(window, instance_, fonts_)) {
    SubclassControl(control, keyRules_);
  }
  return TRUE;
}

void TfMain::OnCommand(HWND window, int id, HWND, UINT code) {
  if (code == EN_CHANGE) {
    TaskbarPictureChanged();
    return;
  }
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
  // Both colour messages arrive here, told apart only by `type`, so the original message is
  // rebuilt for the default handling.
  const UINT message = type == CTLCOLOR_EDIT ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
  return reinterpret_cast<HBRUSH>(DefWindowProcW(window, message, reinterpret_cast<WPARAM>(dc),
                                                 reinterpret_cast<LPARAM>(control)));
}

void TfMain::OnDrawItem(HWND, const DRAWITEMSTRUCT* item) {
  if (item->CtlID != static_cast<UINT>(kIdBitBtn1)) return;
  if (!glyph_) glyph_.emplace(instance_);
  DrawCloseButton(*item, *glyph_, ButtonIsHot(item->hwndItem));
}

// DefWindowProcW is not called, as it would put the focus on the window itself. If the focus is on
// no child at deactivation, the earlier remembered control is kept.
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
  // An access key while no control has the focus (a focused control's
  // subclass asks the rules itself).
  const std::optional<Input> input =
      KeyInputOf(WM_SYSCHAR, static_cast<WPARAM>(character), 0, HeldModifiers());
  if (input && keyRules_.Decide(KeyRules::kNoControl, *input) == Response::kPressClose) {
    PressButton(window, kIdBitBtn1);
    return;
  }
  FORWARD_WM_SYSCHAR(window, character, repeat, DefWindowProcW);
}

void TfMain::OnSysCommand(HWND window, UINT command, int x, int y) {
  // Minimised, the window goes with the application's window, which
  // carries the taskbar entry.
  if ((command & 0xFFF0) == SC_MINIMIZE) {
    if (Application* app = Application::Instance(); app && app->Handle()) {
      ShowWindow(app->Handle(), SW_MINIMIZE);
      return;
    }
  }
  FORWARD_WM_SYSCOMMAND(window, command, x, y, DefWindowProcW);
}

void TfMain::OnDestroy(HWND) {
  // Also reached from the destructor's DestroyWindow, when there may be no Application left.
  if (Application* app = Application::Instance()) app->Terminate();
}

}  // namespace tetraeder
