#ifndef TETRAEDER_APP_WIN32_APPLICATION_ICON_H
#define TETRAEDER_APP_WIN32_APPLICATION_ICON_H

#include <windows.h>

namespace tetraeder {

// The application icon MAINICON in the system's large (`small` false) or
// small icon size, taken from the entry of the icon group that fits best;
// nullptr when the program file has none. Shared: never destroyed.
HICON ApplicationIcon(HINSTANCE instance, bool small);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_APPLICATION_ICON_H
