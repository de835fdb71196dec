// startup_failure_probe: the Windows program's own start (RunProgram, the
// same libraries and resources as tetraeder.exe), with Windows itself made
// to refuse one step, chosen by the probe's one argument:
//   window-class  the application's window class exists already, so that
//                 registering it fails: before the application is
//                 initialised;
//   main-window   Windows refuses to create the main window: after the
//                 initialisation;
//   control       Windows refuses the control e_vol while the main window
//                 is being created.
// A hook of this thread (WH_CBT) vetoes the window's creation. The program
// itself has no such switch; this is a test program of its own.

#include <windows.h>

#include <string_view>

#include "app/form/form.h"
#include "application.h"
#include "main_window.h"

namespace {

using namespace tetraeder;

enum class Refused { kNothing, kMainWindow, kControl };
Refused refused = Refused::kNothing;

LRESULT CALLBACK VetoCreation(int code, WPARAM window, LPARAM data) noexcept {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTW& create = *reinterpret_cast<CBT_CREATEWNDW*>(data)->lpcs;
    const bool named = !IS_INTRESOURCE(create.lpszClass);
    if (refused == Refused::kMainWindow && named &&
        lstrcmpW(create.lpszClass, kMainWindowClass) == 0) {
      return 1;
    }
    if (refused == Refused::kControl && (create.style & WS_CHILD) &&
        reinterpret_cast<UINT_PTR>(create.hMenu) == static_cast<UINT_PTR>(kIdVol)) {
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, window, data);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  const std::wstring_view how(commandLine);
  if (how == L"window-class") {
    WNDCLASSW taken{};
    taken.lpfnWndProc = DefWindowProcW;
    taken.hInstance = instance;
    taken.lpszClassName = kApplicationWindowClass;
    if (!RegisterClassW(&taken)) return 3;
  } else if (how == L"main-window" || how == L"control") {
    refused = how == L"main-window" ? Refused::kMainWindow : Refused::kControl;
    if (!SetWindowsHookExW(WH_CBT, VetoCreation, nullptr, GetCurrentThreadId())) return 3;
  } else {
    return 2;
  }
  return RunProgram(instance);
}
