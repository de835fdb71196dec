#ifndef TETRAEDER_APP_WIN32_DWM_FUNCTIONS_H
#define TETRAEDER_APP_WIN32_DWM_FUNCTIONS_H

// The desktop window manager's functions that give the taskbar entry its
// picture (taskbar_preview.h), from dwmapi.dll in the system folder,
// loaded at their first use (system_library.h: dwmapi is no KnownDLL, so
// the program does not import it).

// dwmapi.h needs the types of windows.h.
// clang-format off
#include <windows.h>
#include <dwmapi.h>
// clang-format on

namespace tetraeder {

struct DwmFunctions {
  decltype(&::DwmIsCompositionEnabled) DwmIsCompositionEnabled;
  decltype(&::DwmSetWindowAttribute) DwmSetWindowAttribute;
  decltype(&::DwmSetIconicThumbnail) DwmSetIconicThumbnail;
  decltype(&::DwmSetIconicLivePreviewBitmap) DwmSetIconicLivePreviewBitmap;
  decltype(&::DwmInvalidateIconicBitmaps) DwmInvalidateIconicBitmaps;
};

// The functions, or nullptr when the system has no dwmapi.dll with all of
// them (before Windows 7): the taskbar entry then stays as Windows draws
// it.
const DwmFunctions* Dwm();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_DWM_FUNCTIONS_H
