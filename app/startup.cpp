#include "app/startup.h"

#include <exception>
#include <string>

#include "app/diagnostic.h"
#include "app/error_reporter.h"
#include "fp/float_environment.h"
#include "numtext/numtext.h"

namespace tetraeder {

namespace {

// Before the application can report, an error ends the start with one
// line, shown to the user too where the toolkit can.
int FailedStart(StartupSteps& toolkit, std::exception_ptr error) {
  const std::string reason = DescribeError(error);
  const int exitCode = StartupFailure(reason);
  toolkit.ShowStartupFailure(StartupFailureText(reason));
  return exitCode;
}

}  // namespace

int RunStartup(StartupSteps& toolkit) {
  try {
    InitFloatEnvironment();
    InitRegionalSettings();
    toolkit.CreateApplication();
  } catch (...) {
    return FailedStart(toolkit, std::current_exception());
  }

  std::exception_ptr error;
  try {
    toolkit.InitializeApplication();
    toolkit.CreateMainForm();
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    ErrorReporter* reporter = ErrorReporter::Current();
    if (!toolkit.ApplicationInitialized() || reporter == nullptr) {
      return FailedStart(toolkit, error);
    }
    return reporter->ReportStartupError(error);
  }
  return toolkit.Run();
}

}  // namespace tetraeder
