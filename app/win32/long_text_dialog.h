#ifndef TETRAEDER_APP_WIN32_LONG_TEXT_DIALOG_H
#define TETRAEDER_APP_WIN32_LONG_TEXT_DIALOG_H

#include <windows.h>

#include <string>

#include "app/reporting/reporter.h"

namespace tetraeder {

// Texts longer than this go to the long-text dialog: the task dialog and the
// message box lay a text out in time that grows with the square of its
// longest line (a pasted megabyte would keep them busy for minutes).
inline constexpr std::size_t kLongDialogText = 16384;

// Where the long-text dialog's parts go, in client-area pixels.
struct LongTextDialogLayout {
  RECT icon, text, ok, cancel;
  SIZE client;
  bool horizontalScroll, verticalScroll;
};

// The smallest button of the dialog, the size it has in the usual message
// fonts.
inline constexpr SIZE kLongTextDialogButton{88, 26};

// The size of the dialog's two buttons, the same for both, for captions
// whose extents in the dialog's font are `okCaption` and `cancelCaption`
// (without the mnemonic's ampersand, one line high): the larger caption with
// 10 pixels of margin left and right and 5 above and below (room for the
// button's 3-D edge and its focus rectangle), and never smaller than
// kLongTextDialogButton.
SIZE LongTextDialogButtonSize(SIZE okCaption, SIZE cancelCaption);

// The layout for a text whose longest line is `textExtent.cx` wide and whose
// lines are `textExtent.cy` high together, on a work area of `workArea`,
// with an icon of `iconSize`, scroll bars `scrollBars.cx` wide (the
// vertical one) and `scrollBars.cy` high (the horizontal one) and buttons
// of `button` (LongTextDialogButtonSize): the icon at the top left, the text
// beside it as large as it is up to three quarters of the work area's width
// and half its height (beyond that it scrolls, and the scroll bar adds to
// its size), "&OK" and "Cancel" at the bottom right, the dialog wide enough
// for both.
LongTextDialogLayout LayOutLongTextDialog(SIZE textExtent, SIZE workArea, int iconSize,
                                          SIZE scrollBars, SIZE button);

// The error dialog for a long text, in the desktop's message font: title,
// the error icon, the text in a read-only field that scrolls once it is
// larger than three quarters of the work area's width or half its height,
// "&OK" (default) and "Cancel";
// Escape, Alt+F4 and the close box answer Cancel. Throws when it cannot be
// shown.
DialogAnswer ShowLongTextDialog(HWND owner, const std::wstring& title, const std::wstring& text);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_LONG_TEXT_DIALOG_H
