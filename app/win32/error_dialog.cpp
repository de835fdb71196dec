#include "error_dialog.h"

#include <stdexcept>

#include "app/reporting/dialog_text.h"
#include "common_controls.h"
#include "dialog_copy.h"
#include "dialog_owner.h"
#include "encoding/encoding.h"
#include "long_text_dialog.h"

namespace tetraeder {

namespace {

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
