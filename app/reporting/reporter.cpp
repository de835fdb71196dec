/*
 * Sorts a caught error by its type and turns it into silence, a diagnostic line or a modal dialog.
 * The constructor registers the reporter that Current returns; two flags carry the state between
 * calls, one marking a running report, the other turning dialogs off for good.
 */
#include "app/reporting/reporter.h"

#include <string>

#include "app/application_title.h"
#include "app/reporting/diagnostic_line.h"
#include "app/reporting/dialog_text.h"
#include "app/reporting/exit_codes.h"
#include "errors/exceptions.h"

namespace tetraeder {

namespace {

ErrorReporter* current = nullptr;

}  // namespace

ErrorReporter::ErrorReporter(ReportHost& host) : host_(host) { current = this; }

ErrorReporter::~ErrorReporter() {
  // Clears only its own registration: if a second reporter was built later, destroying the first
  // leaves the second current.
  if (current == this) current = nullptr;
}

ErrorReporter* ErrorReporter::Current() { return current; }

void ErrorReporter::ReportError(std::exception_ptr error) {
  if (reportInProgress_) host_.EndProgram(kExitCodeNormal);
  reportInProgress_ = true;
  host_.CancelMouseMode();
  try {
    // Rethrown so the handlers can sort it by type; EAbort's comes first, so it never reaches the
    // dialog.
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    // The silent kind.
  } catch (const Exception& e) {
    ShowErrorDialog(e.Message());
  } catch (...) {
    WriteDiagnostic("ignored an error that is not a program error: " +
                    DescribeError(std::current_exception()));
  }
  reportInProgress_ = false;
}

void ErrorReporter::ShowErrorDialog(std::string_view message) {
  if (errorDialogsOff_) return;
  const std::string text = ErrorDialogText(message);
  if (host_.EndRequested() || !host_.Initialized()) return;

  DialogAnswer answer = DialogAnswer::kCancel;
  try {
    answer = host_.RunErrorDialog(ErrorDialogTitle(ApplicationTitle()), text);
  } catch (...) {
    // A dialog that cannot be shown counts as Cancel.
    EndAfterDialog();
  }
  if (answer != DialogAnswer::kOk) EndAfterDialog();
}

int ErrorReporter::ReportStartupError(std::exception_ptr error) {
  // ShowErrorDialog would return silently here, so the reason goes to the diagnostic line instead.
  if (!host_.Initialized()) return StartupFailure(DescribeError(error));
  ReportError(error);
  return kExitCodeStartupFailure;
}

void ErrorReporter::EndAfterDialog() {
  // Set before EndProgram, which does not return.
  errorDialogsOff_ = true;
  host_.EndProgram(kExitCodeNormal);
}

std::string StartupFailureText(std::string_view reason) {
  return "cannot start: " + std::string(reason);
}

int StartupFailure(std::string_view reason) {
  WriteDiagnostic(StartupFailureText(reason));
  return kExitCodeStartupFailure;
}

}  // namespace tetraeder
