#include "error_dialog.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "app/reporting/dialog_text.h"
#include "encoding/encoding.h"
#include "long_text_dialog.h"
#include "system_libraries.h"

namespace tetraeder {

namespace {

// The one copy key in effect on the program's thread.
CopyKeyForText* activeCopyKey = nullptr;

// Puts `text` on the clipboard as Unicode text, owned by `owner`. Returns
// false when the clipboard cannot be opened.
bool PutTextOnClipboard(HWND owner, const std::wstring& text) {
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return false;
  void* target = GlobalLock(memory);
  if (!target) {
    GlobalFree(memory);
    return false;
  }
  std::memcpy(target, text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!placed) GlobalFree(memory);
  return placed;
}

struct Collection {
  HWND except;
  std::vector<HWND>* windows;
  std::size_t count;
};

bool Collects(const Collection& collection, HWND window) {
  return window != collection.except && IsWindowEnabled(window);
}

// The enumeration's callbacks run inside user32: nothing may throw through
// it. The first pass counts, the second fills the room that was made for
// the count, so that it allocates nothing.
BOOL CALLBACK CountWindow(HWND window, LPARAM data) noexcept {
  auto& collection = *reinterpret_cast<Collection*>(data);
  if (Collects(collection, window)) ++collection.count;
  return TRUE;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM data) noexcept {
  auto& collection = *reinterpret_cast<Collection*>(data);
  std::vector<HWND>& windows = *collection.windows;
  if (windows.size() == windows.capacity()) return FALSE;
  if (Collects(collection, window)) windows.push_back(window);
  return TRUE;
}

using TaskDialogIndirectFunction = decltype(CommonControls::TaskDialogIndirect);

// The dialog is about to end: the activation goes back to its owner first.
HRESULT CALLBACK TaskDialogEvent(HWND, UINT notification, WPARAM, LPARAM, LONG_PTR owner) noexcept {
  if (notification == TDN_BUTTON_CLICKED) HandActivationBack(reinterpret_cast<HWND>(owner));
  return S_OK;
}

DialogAnswer ShowTaskDialog(TaskDialogIndirectFunction taskDialog, HWND owner,
                            const std::wstring& title, const std::wstring& text) {
  const std::wstring ok = Utf8ToWide(kOkButtonCaption);
  const std::wstring cancel = Utf8ToWide(kCancelButtonCaption);
  const TASKDIALOG_BUTTON buttons[] = {{IDOK, ok.c_str()}, {IDCANCEL, cancel.c_str()}};
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.hwndParent = owner;
  config.hInstance = GetModuleHandleW(nullptr);
  // Escape, Alt+F4 and the close box answer IDCANCEL.
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
  config.pszWindowTitle = title.c_str();
  config.pszMainIcon = TD_ERROR_ICON;
  config.pszContent = text.c_str();
  config.cButtons = static_cast<UINT>(std::size(buttons));
  config.pButtons = buttons;
  config.nDefaultButton = IDOK;
  config.pfCallback = TaskDialogEvent;
  config.lpCallbackData = reinterpret_cast<LONG_PTR>(owner);
  int pressed = 0;
  if (FAILED(taskDialog(&config, &pressed, nullptr, nullptr))) {
    throw std::runtime_error("cannot show the task dialog");
  }
  return pressed == IDOK ? DialogAnswer::kOk : DialogAnswer::kCancel;
}

DialogAnswer ShowMessageBox(HWND owner, const std::wstring& title, const std::wstring& text) {
  const int pressed = MessageBoxW(owner, text.c_str(), title.c_str(),
                                  MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON1 | MB_APPLMODAL);
  if (pressed == 0) throw std::runtime_error("cannot show the message box");
  return pressed == IDOK ? DialogAnswer::kOk : DialogAnswer::kCancel;
}

}  // namespace

CopyKeyForText::CopyKeyForText(std::wstring text) : text_(std::move(text)), outer_(activeCopyKey) {
  hook_ = SetWindowsHookExW(WH_KEYBOARD, KeyboardHook, nullptr, GetCurrentThreadId());
  activeCopyKey = this;
}

CopyKeyForText::~CopyKeyForText() {
  if (hook_) UnhookWindowsHookEx(hook_);
  activeCopyKey = outer_;
}

LRESULT CALLBACK CopyKeyForText::KeyboardHook(int code, WPARAM key, LPARAM flags) noexcept {
  // Bit 31 of the flags: the key is going up.
  const bool goingDown = (flags & (1u << 31)) == 0;
  if (code == HC_ACTION && activeCopyKey && key == 'C' && GetKeyState(VK_CONTROL) < 0 &&
      GetKeyState(VK_MENU) >= 0) {
    // The key goes no further, down or up; the text is copied once, as the
    // key goes down.
    if (goingDown) {
      HWND owner = GetActiveWindow();
      PutTextOnClipboard(owner, activeCopyKey->text_);
    }
    return 1;
  }
  return CallNextHookEx(nullptr, code, key, flags);
}

ThreadWindowsDisabled::ThreadWindowsDisabled(HWND except) {
  Collection collection{except, &windows_, 0};
  const DWORD thread = GetCurrentThreadId();
  EnumThreadWindows(thread, CountWindow, reinterpret_cast<LPARAM>(&collection));
  windows_.reserve(collection.count);
  if (collection.count > 0) {
    EnumThreadWindows(thread, CollectWindow, reinterpret_cast<LPARAM>(&collection));
  }
  for (HWND window : windows_) EnableWindow(window, FALSE);
}

ThreadWindowsDisabled::~ThreadWindowsDisabled() {
  for (HWND window : windows_) {
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
}

void HandActivationBack(HWND owner) noexcept {
  if (!owner || !IsWindow(owner)) return;
  EnableWindow(owner, TRUE);
  SetActiveWindow(owner);
}

DialogAnswer ShowErrorDialogBox(HWND owner, const std::wstring& title, const std::wstring& text) {
  CopyKeyForText copyKey(text);
  if (text.size() > kLongDialogText) return ShowLongTextDialog(owner, title, text);
  // Only version 6 of the common controls has the task dialog.
  if (const auto taskDialog = CommonControlsFunctions().TaskDialogIndirect) {
    return ShowTaskDialog(taskDialog, owner, title, text);
  }
  return ShowMessageBox(owner, title, text);
}

DialogAnswer AskErrorDialog(const std::wstring& title, const std::wstring& text) {
  HWND activeWindow = GetActiveWindow();
  HWND focus = GetFocus();
  DialogAnswer answer = DialogAnswer::kCancel;
  {
    // The dialog disables its owner, the active window, itself, and the
    // owner is enabled and activated again before the dialog goes
    // (HandActivationBack). Disabled here as well, the owner would still be
    // disabled when the dialog goes, and Windows would activate some other
    // program's window first.
    const ThreadWindowsDisabled others(activeWindow);
    answer = ShowErrorDialogBox(activeWindow, title, text);
  }
  if (activeWindow && IsWindow(activeWindow)) {
    SetActiveWindow(activeWindow);
    SetForegroundWindow(activeWindow);
  }
  if (focus && IsWindow(focus)) SetFocus(focus);
  return answer;
}

}  // namespace tetraeder
