#include "app/qt/startup.h"

#include <QTimer>
#include <exception>
#include <memory>

#include "app/diagnostic.h"
#include "app/error_reporter.h"
#include "app/qt/application.h"
#include "app/qt/display_check.h"
#include "app/qt/platform_start_guard.h"
#include "app/qt/termination_signals.h"
#include "measures/measures.h"
#include "numtext/numtext.h"

namespace tetraeder {

int RunProgram(int argc, char** argv, const std::function<void()>& whenRunning) {
  // The program takes no command-line arguments, and Qt's own options
  // (-stylesheet, -reverse, -qwindowtitle, ...) must not act either: Qt
  // sees the program's name only. Both live as long as the application.
  int qtArgc = argc > 0 ? 1 : 0;
  char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  // Before the application object exists nothing can be shown: an error
  // ends the start with one diagnostic line.
  std::unique_ptr<Application> app;
  try {
    InitFloatEnvironment();
    InitRegionalSettings();
    if (const auto reason = MissingDisplayReason()) return StartupFailure(*reason);
    PlatformStartGuard guard;
    app = std::make_unique<Application>(qtArgc, qtArgv);
  } catch (...) {
    return StartupFailure(DescribeError(std::current_exception()));
  }

  // From here on the application's reporter decides.
  std::exception_ptr error;
  try {
    app->Initialize();
    app->CreateMainForm();
  } catch (...) {
    error = std::current_exception();
  }
  if (error) return app->Reporter().ReportStartupError(error);

  // A logout, `kill` or Ctrl+C in a terminal closes the window like its close box.
  const TerminationSignals termination(CloseOnTerminationRequest);

  if (whenRunning) QTimer::singleShot(0, app.get(), whenRunning);
  return app->Run();
}

}  // namespace tetraeder
