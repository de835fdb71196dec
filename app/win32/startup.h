#ifndef TETRAEDER_APP_WIN32_STARTUP_H
#define TETRAEDER_APP_WIN32_STARTUP_H

#include <windows.h>

namespace tetraeder {

// The whole program in the Windows API: DLLs from the system folder only
// (system_library.h), the start-up sequence (app/startup.h) with the
// Windows steps, then the message loop until the
// window closes. Returns the exit code (app/reporting/reporter.h): the normal
// one at the normal end, the start-up failure code when the start fails.
int RunProgram(HINSTANCE instance);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_STARTUP_H
