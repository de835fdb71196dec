#ifndef TETRAEDER_APP_WIN32_ERROR_DIALOG_H
#define TETRAEDER_APP_WIN32_ERROR_DIALOG_H

#include <windows.h>

#include <string>

#include "app/reporting/reporter.h"

namespace tetraeder {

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
