#include "app/startup.h"

#include <exception>
#include <string>

#include "app/reporting/reporter.h"
#include "errors/exceptions.h"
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

// Once the application is initialised, whatever stops the start reaches
// the user as an error of the program's own kind: a failure of the
// toolkit or of the run-time (a window that cannot be made, no memory)
// would otherwise leave nothing but a line on stderr, which a windowed
// program's user never sees.
std::exception_ptr AsProgramError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception&) {
    return error;
  } catch (...) {
    return std::make_exception_ptr(Exception(DescribeError(error)));
  }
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
    return reporter->ReportStartupError(AsProgramError(error));
  }
  return toolkit.Run();
}

}  // namespace tetraeder
