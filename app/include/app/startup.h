#ifndef TETRAEDER_APP_STARTUP_H
#define TETRAEDER_APP_STARTUP_H

// The start-up sequence, once for both windows: the floating-point
// environment, the regional number settings, then the window toolkit's
// steps in their fixed order, and what becomes of an error on the way.

#include <string_view>

namespace tetraeder {

// What a window toolkit does at start-up.
class StartupSteps {
 public:
  // Creates the application object and the toolkit's windowing layer; no
  // window exists yet. Throws when the toolkit cannot start (no display).
  virtual void CreateApplication() = 0;
  // Initialises the application object (its window classes, names and
  // icon), then counts it as initialised.
  virtual void InitializeApplication() = 0;
  virtual bool ApplicationInitialized() const = 0;
  // Creates the main window, still hidden.
  virtual void CreateMainForm() = 0;
  // Shows the main window and runs the event loop until the program ends.
  // Returns the exit code.
  virtual int Run() = 0;
  // Tells the user why the program could not start, where the diagnostic
  // line on stderr reaches nobody (a windowed program has no console).
  virtual void ShowStartupFailure(std::string_view /*line*/) {}

 protected:
  ~StartupSteps() = default;
};

// The whole program: InitFloatEnvironment, InitRegionalSettings, then the
// toolkit's CreateApplication, InitializeApplication, CreateMainForm and
// Run, each finished before the next begins. An error before the
// application is initialised ends the start with the diagnostic line
// "cannot start: <reason>" (also shown by ShowStartupFailure) and the
// start-up failure exit code; an error after it goes to the application's
// reporter (ErrorReporter::ReportStartupError) as an error of the
// program's own kind, an error of any other kind carrying its description,
// so that the error dialog shows it. Returns the exit code.
int RunStartup(StartupSteps& toolkit);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_STARTUP_H
