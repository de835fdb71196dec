#ifndef TETRAEDER_APP_WIN32_STARTUP_H
#define TETRAEDER_APP_WIN32_STARTUP_H

#include <windows.h>

namespace tetraeder {

// The whole program: the floating-point environment, the regional number
// settings, the application object, the main window, then the message loop
// until the window closes. Returns the exit code (exit_codes.h): the normal
// one at the normal end, the start-up failure code when the start fails.
int RunProgram(HINSTANCE instance);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_STARTUP_H
