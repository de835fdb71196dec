#ifndef TETRAEDER_APP_QT_STARTUP_H
#define TETRAEDER_APP_QT_STARTUP_H

#include <functional>
#include <optional>
#include <string>

namespace tetraeder {

// The whole program in Qt: the start-up sequence (app/startup.h) with Qt's
// steps, then the event loop until the window closes. Every argument after the program's name is
// ignored, Qt's own options among them. Returns the exit code
// (app/reporting/reporter.h): the normal one at the normal end, the start-up failure
// code when the start fails. `whenRunning`, if given, runs once the event
// loop has started.
int RunProgram(int argc, char** argv, const std::function<void()>& whenRunning = {});

// The same for a test that makes the start fail once the application is
// initialised: `beforeMainForm` runs then, just before the main window is
// created, and may throw. The program itself never calls this.
int RunProgram(int argc, char** argv, const std::function<void()>& whenRunning,
               const std::function<void()>& beforeMainForm);

// Reads an environment variable: its value, or nullptr when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The one-line reason why no window can be opened, or nothing when a
// display is named: DISPLAY or WAYLAND_DISPLAY, or a platform chosen with
// QT_QPA_PLATFORM. Empty values count as not set. The start checks it
// before Qt tries to open a display.
std::optional<std::string> MissingDisplayReason(const EnvironmentReader& getenv);
std::optional<std::string> MissingDisplayReason();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_STARTUP_H
