#include "app/win32/startup.h"

#include <exception>
#include <memory>
#include <string>

#include "app/application_title.h"
#include "app/diagnostic.h"
#include "app/error_reporter.h"
#include "app/wide_text.h"
#include "app/win32/application.h"
#include "measures/measures.h"
#include "numtext/numtext.h"

namespace tetraeder {

namespace {

// A start that failed before the application object could report: the
// diagnostic line, and, since a windowed program has no console to show it,
// the same words in a plain message box.
int FailedStart(std::exception_ptr error) {
  const std::string reason = DescribeError(error);
  const int exitCode = StartupFailure(reason);
  const std::wstring title = Utf8ToWide(ErrorDialogTitle(ApplicationTitle()));
  const std::wstring text = Utf8ToWide("cannot start: " + reason);
  MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
  return exitCode;
}

}  // namespace

int RunProgram(HINSTANCE instance) {
  std::unique_ptr<Application> app;
  try {
    InitFloatEnvironment();
    InitRegionalSettings();
    app = std::make_unique<Application>(instance);
  } catch (...) {
    return FailedStart(std::current_exception());
  }

  // From here on the application's reporter decides.
  std::exception_ptr error;
  try {
    app->Initialize();
    app->CreateMainForm();
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    if (!app->Initialized()) return FailedStart(error);
    return app->Reporter().ReportStartupError(error);
  }
  return app->Run();
}

}  // namespace tetraeder
