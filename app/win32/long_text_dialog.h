#ifndef TETRAEDER_APP_WIN32_LONG_TEXT_DIALOG_H
#define TETRAEDER_APP_WIN32_LONG_TEXT_DIALOG_H

#include <windows.h>

#include <string>

#include "app/error_reporter.h"

namespace tetraeder {

// Texts longer than this go to the long-text dialog: the task dialog and the
// message box lay a text out in time that grows with the square of its
// longest line (a pasted megabyte would keep them busy for minutes).
inline constexpr std::size_t kLongDialogText = 16384;

// The error dialog for a long text: title, the error icon, the text in a
// read-only field that scrolls once it is larger than three quarters of the
// work area's width or half its height, "&OK" (default) and "Cancel";
// Escape, Alt+F4 and the close box answer Cancel. Throws when it cannot be
// shown.
DialogAnswer ShowLongTextDialog(HWND owner, const std::wstring& title, const std::wstring& text);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_LONG_TEXT_DIALOG_H
