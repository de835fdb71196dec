#ifndef TETRAEDER_APP_WIN32_COMMON_CONTROLS_H
#define TETRAEDER_APP_WIN32_COMMON_CONTROLS_H

// The functions of the common controls that the window calls. comctl32.dll
// is no KnownDLL: the program loads it itself once only DLLs from the
// system folder can load (system_library.h), rather than importing it,
// since the common controls load uxtheme.dll for themselves as they start.
// The program's manifest names version 6, which then comes from the
// side-by-side store.

// commctrl.h needs the types of windows.h.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace tetraeder {

struct CommonControls {
  decltype(&::InitCommonControlsEx) InitCommonControlsEx;
  decltype(&::SetWindowSubclass) SetWindowSubclass;
  decltype(&::RemoveWindowSubclass) RemoveWindowSubclass;
  decltype(&::DefSubclassProc) DefSubclassProc;
  // Only version 6 has the task dialog; nullptr otherwise.
  decltype(&::TaskDialogIndirect) TaskDialogIndirect;
};

// The common controls, loaded at the first call. Throws the program's
// Exception when the system's common controls cannot be loaded.
const CommonControls& CommonControlsFunctions();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_COMMON_CONTROLS_H
