#include "app/startup.h"

#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/application_title.h"
#include "app/display_check.h"
#include "app/platform_start_guard.h"
#include "app/report_error.h"
#include "errors/exceptions.h"
#include "measures/measures.h"
#include "numtext/numtext.h"

namespace tetraeder {

namespace {

std::string Describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an error of unknown type";
  }
}

int StartupFailure(const std::string& reason) {
  std::string line = ApplicationTitle() + ": cannot start: " + reason;
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  line += '\n';
  std::fputs(line.c_str(), stderr);
  return kStartupFailureExitCode;
}

}  // namespace

int RunProgram(int argc, char** argv, const std::function<void()>& whenRunning) {
  // Before the application object exists nothing can be shown: an error
  // ends the start with one line on stderr.
  std::unique_ptr<Application> app;
  try {
    InitFloatEnvironment();
    InitRegionalSettings();
    if (const auto reason = MissingDisplayReason()) return StartupFailure(*reason);
    PlatformStartGuard guard;
    app = std::make_unique<Application>(argc, argv);
  } catch (...) {
    return StartupFailure(Describe(std::current_exception()));
  }

  // From here on an error goes to the error dialog once the application is
  // initialised; the start then ends with 217 after OK.
  std::exception_ptr error;
  try {
    app->Initialize();
    app->CreateMainForm();
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    if (!app->Initialized()) return StartupFailure(Describe(error));
    ReportError(error);
    return kStartupFailureExitCode;
  }

  if (whenRunning) QTimer::singleShot(0, app.get(), whenRunning);
  return app->Run();
}

}  // namespace tetraeder
