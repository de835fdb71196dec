#ifndef TETRAEDER_APP_WIN32_ERROR_DIALOG_H
#define TETRAEDER_APP_WIN32_ERROR_DIALOG_H

// The error dialog, and what goes with a dialog of the program: its copy
// key, and the program's windows around it in the order that keeps the
// activation in the program: while the dialog is open every other window
// is disabled; as it ends, its owner is enabled and activated before the
// dialog window goes, so that neither Windows nor a window manager hands
// the activation to another program's window in between.

#include <windows.h>

#include <string>
#include <vector>

#include "app/reporting/reporter.h"

namespace tetraeder {

// While it lives, Ctrl+C on this thread puts `text` on the clipboard and
// goes no further: the error dialog's copy key, the same whichever dialog
// shows the text (the task dialog would copy its own layout of title,
// text and buttons; a message box under some systems copies nothing). A
// keyboard hook of this thread sees the key before any window of the
// dialog does.
class CopyKeyForText {
 public:
  explicit CopyKeyForText(std::wstring text);
  ~CopyKeyForText();
  CopyKeyForText(const CopyKeyForText&) = delete;
  CopyKeyForText& operator=(const CopyKeyForText&) = delete;

 private:
  static LRESULT CALLBACK KeyboardHook(int code, WPARAM key, LPARAM flags) noexcept;

  std::wstring text_;
  HHOOK hook_ = nullptr;
  CopyKeyForText* outer_ = nullptr;
};

// While it lives, every top-level window of this thread that was enabled is
// disabled, except `except` (the owner of a modal dialog, which the dialog
// disables and enables itself; may be null). The windows are enabled again
// at its end, those that still exist.
class ThreadWindowsDisabled {
 public:
  explicit ThreadWindowsDisabled(HWND except);
  ~ThreadWindowsDisabled();
  ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
  ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

 private:
  std::vector<HWND> windows_;
};

// For a dialog that is about to end: enables its owner (may be null) and
// makes it the active window, while the dialog still shows.
void HandActivationBack(HWND owner) noexcept;

// The modal error dialog, owned by `owner` (may be null): title, the error
// icon, `text` as it is (CR LF line breaks), "&OK" as the default button
// and "Cancel"; Escape, Alt+F4 and the close box answer Cancel; Ctrl+C
// copies `text`. The task dialog where the system's common controls
// (version 6) offer it, a message box otherwise; for a text longer than
// kLongDialogText the long-text dialog. Throws when none can be shown.
DialogAnswer ShowErrorDialogBox(HWND owner, const std::wstring& title, const std::wstring& text);

// The whole exchange around the dialog: remembers the active window and
// the focused control, shows the dialog owned by that window with every
// window of the program's thread disabled (the owner by the dialog itself,
// which enables it again before it goes), then enables the other windows
// again, activates the remembered window and gives the focus back.
DialogAnswer AskErrorDialog(const std::wstring& title, const std::wstring& text);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_ERROR_DIALOG_H
