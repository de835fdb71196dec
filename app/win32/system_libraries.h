#ifndef TETRAEDER_APP_WIN32_SYSTEM_LIBRARIES_H
#define TETRAEDER_APP_WIN32_SYSTEM_LIBRARIES_H

// DLLs only from the system folder. Windows looks for a DLL that a program
// loads by name first in the program's own folder: a uxtheme.dll lying in
// Downloads beside the program would run with the user's rights. The
// program file therefore imports only DLLs that Windows always takes from
// the system (its KnownDLLs, and the common controls from the side-by-side
// store, which the manifest names); the others it calls are loaded here, at
// their first use, from the system folder alone: the common controls
// (comctl32, no KnownDLL, loaded rather than imported since they load
// uxtheme.dll for themselves as they start), the visual styles (uxtheme),
// the desktop window manager (dwmapi) and UI Automation (uiautomationcore,
// with the strings of oleaut32).

// The headers need the types of windows.h.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <dwmapi.h>
#include <uxtheme.h>
#include <wtypes.h>
// clang-format on

// A UI Automation provider: only handed on and released here.
struct IRawElementProviderSimple;

namespace tetraeder {

// From now on every DLL that the process loads by name without saying
// where, its own and those the system's DLLs load later for themselves,
// comes from the system folder. Called first of all.
void LoadDllsFromTheSystemFolderOnly();

// The system's DLL `name` (e.g. L"uxtheme.dll"), loaded from the system
// folder together with the DLLs it needs; nullptr when it cannot be loaded.
// Never freed: it stays for the life of the process.
HMODULE LoadSystemLibrary(const wchar_t* name);

// The function `name` of `module` as a pointer of type `Function`, or
// nullptr.
template <typename Function>
Function SystemFunction(HMODULE module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The functions of the common controls that the window calls. The
// program's manifest names version 6, which comes from the side-by-side
// store.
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

// The visual styles' drawing functions that the owner-drawn close button
// uses.
struct ThemeFunctions {
  decltype(&::OpenThemeData) OpenThemeData;
  decltype(&::CloseThemeData) CloseThemeData;
  decltype(&::DrawThemeBackground) DrawThemeBackground;
  decltype(&::DrawThemeParentBackground) DrawThemeParentBackground;
  decltype(&::GetThemeBackgroundContentRect) GetThemeBackgroundContentRect;
  decltype(&::IsThemeBackgroundPartiallyTransparent) IsThemeBackgroundPartiallyTransparent;
};

// The functions, or nullptr when the system has no uxtheme.dll with all of
// them: the button is then drawn in the classic look.
const ThemeFunctions* Themes();

// The desktop window manager's functions that give the taskbar entry its
// picture (taskbar_preview.h).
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

// The UI Automation functions that tell a screen reader what to say
// (screen_reader.h), with the functions that make and free the strings
// they take. Declared here, since the MinGW-w64 headers of Debian 12 lack
// the notification; the kinds and processings are UI Automation's
// NotificationKind and NotificationProcessing.
inline constexpr int kUiaNotificationKindActionCompleted = 2;
inline constexpr int kUiaNotificationProcessingImportantMostRecent = 1;
struct UiAutomationFunctions {
  HRESULT(WINAPI* UiaHostProviderFromHwnd)(HWND window, IRawElementProviderSimple** provider);
  HRESULT(WINAPI* UiaRaiseNotificationEvent)
  (IRawElementProviderSimple* provider, int kind, int processing, BSTR displayString,
   BSTR activityId);
  BSTR(WINAPI* SysAllocString)(const OLECHAR* text);
  void(WINAPI* SysFreeString)(BSTR text);
};

// The functions, or nullptr when the system lacks one of them (UI
// Automation raises notifications from Windows 10 1709 on): screen readers
// then find the results by reading the fields.
const UiAutomationFunctions* UiAutomation();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_SYSTEM_LIBRARIES_H
