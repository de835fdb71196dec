#ifndef TETRAEDER_APP_STARTUP_H
#define TETRAEDER_APP_STARTUP_H

#include <functional>

namespace tetraeder {

// The exit code after an error that escapes the start-up sequence.
inline constexpr int kStartupFailureExitCode = 217;

// The whole program: the floating-point environment, the regional number
// settings, the application object, the main window, then the event loop
// until the window closes. Returns the exit code: 0 at the normal end, 217
// when the start-up fails (one line on stderr says why). `whenRunning`, if
// given, runs once the event loop has started.
int RunProgram(int argc, char** argv, const std::function<void()>& whenRunning = {});

}  // namespace tetraeder

#endif  // TETRAEDER_APP_STARTUP_H
