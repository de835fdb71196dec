#include "app/win32/error_dialog.h"

#include <commctrl.h>

#include <stdexcept>
#include <vector>

#include "app/error_text.h"
#include "app/wide_text.h"
#include "app/win32/dialog_copy.h"
#include "app/win32/long_text_dialog.h"

namespace tetraeder {

namespace {

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// TaskDialogIndirect of the loaded common controls, which only version 6
// exports.
TaskDialogIndirectFunction TaskDialogOfCommonControls() {
  HMODULE comctl = GetModuleHandleW(L"comctl32.dll");
  if (!comctl) return nullptr;
  return reinterpret_cast<TaskDialogIndirectFunction>(
      reinterpret_cast<void*>(GetProcAddress(comctl, "TaskDialogIndirect")));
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

BOOL CALLBACK CollectEnabled(HWND window, LPARAM list) {
  if (IsWindowEnabled(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// Disables every enabled top-level window of this thread while it lives.
class ThreadWindowsDisabled {
 public:
  ThreadWindowsDisabled() {
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&windows_));
    for (HWND window : windows_) EnableWindow(window, FALSE);
  }
  ~ThreadWindowsDisabled() {
    for (HWND window : windows_) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
  }
  ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
  ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

 private:
  std::vector<HWND> windows_;
};

}  // namespace

DialogAnswer ShowErrorDialogBox(HWND owner, const std::wstring& title, const std::wstring& text) {
  CopyKeyForText copyKey(text);
  if (text.size() > kLongDialogText) return ShowLongTextDialog(owner, title, text);
  if (const auto taskDialog = TaskDialogOfCommonControls()) {
    return ShowTaskDialog(taskDialog, owner, title, text);
  }
  return ShowMessageBox(owner, title, text);
}

DialogAnswer AskErrorDialog(const std::wstring& title, const std::wstring& text) {
  HWND activeWindow = GetActiveWindow();
  HWND focus = GetFocus();
  DialogAnswer answer = DialogAnswer::kCancel;
  {
    ThreadWindowsDisabled disabled;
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
