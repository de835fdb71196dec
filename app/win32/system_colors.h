#ifndef TETRAEDER_APP_WIN32_SYSTEM_COLORS_H
#define TETRAEDER_APP_WIN32_SYSTEM_COLORS_H

// A change of the system colours while the program runs (a colour scheme or
// a high-contrast theme chosen in the settings). Windows sends
// WM_SYSCOLORCHANGE to top-level windows only; the common controls keep
// colours of their own and take the new ones only when their top-level
// window hands the message on to them.

#include <windows.h>

namespace tetraeder {

// WM_SYSCOLORCHANGE of the top-level window `window`: the message to each
// of its child windows, then the whole window painted again in the new
// colours.
void ForwardSystemColorChange(HWND window);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_SYSTEM_COLORS_H
