/*
 * Decides what becomes of an error that escaped an event handler or the start-up. The free
 * ReportError passes it to the registered reporter, which rethrows it to sort it by type and, for
 * the kind that is shown, has the host run the dialog. Without a reporter the error becomes a line
 * on stderr. One flag marks a running report, so that a second error ends the program; the other
 * stops further dialogs.
 */
#include "app/reporting/reporter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/application_title.h"
#include "app/reporting/dialog_text.h"
#include "errors/exceptions.h"

namespace tetraeder {

namespace {

ErrorReporter* current = nullptr;

}  // namespace

ErrorReporter::ErrorReporter(ReportHost& host) : host_(host) { current = this; }

ErrorReporter::~ErrorReporter() {
  // A reporter created later may have taken the place, and its registration must survive the end
  // of this one.
  if (current == this) current = nullptr;
}

ErrorReporter* ErrorReporter::Current() { return current; }

void ErrorReporter::ReportError(std::exception_ptr error) {
  if (reportInProgress_) host_.EndProgram(kExitCodeNormal);
  // Set before the host is called, so an error reported from inside CancelMouseMode or the
  // dialog's nested event loop already counts as the second one.
  reportInProgress_ = true;
  host_.CancelMouseMode();
  try {
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    // The silent kind.
  } catch (const Exception& e) {
    ShowErrorDialog(e.Message());
  } catch (...) {
    WriteDiagnostic("ignored an error that is not a program error: " +
                    DescribeError(std::current_exception()));
  }
  // Reached after OK or a silent outcome; any other answer has ended the process inside
  // ShowErrorDialog.
  reportInProgress_ = false;
}

void ErrorReporter::ShowErrorDialog(std::string_view message) {
  if (errorDialogsOff_) return;
  const std::string text = ComposedDialogText(message);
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
  // ShowErrorDialog returns silently before initialisation, so the reason has to go to stderr
  // here.
  if (!host_.Initialized()) return StartupFailure(DescribeError(error));
  ReportError(error);
  return kExitCodeStartupFailure;
}

void ErrorReporter::EndAfterDialog() {
  errorDialogsOff_ = true;
  host_.EndProgram(kExitCodeNormal);
}

void ReportError(std::exception_ptr error) noexcept {
  try {
    if (ErrorReporter* reporter = ErrorReporter::Current()) {
      reporter->ReportError(error);
    } else {
      WriteDiagnostic(DescribeError(error));
    }
  } catch (...) {
    // The function is noexcept: an exception leaving it would call std::terminate instead of
    // giving the normal exit code.
    EndProgramNow(kExitCodeNormal);
  }
}

void EndProgramNow(int exitCode) {
  // std::_Exit is not required to flush the C streams, so buffered output could be lost without
  // this.
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

std::string StartupFailureText(std::string_view reason) {
  return "cannot start: " + std::string(reason);
}

int StartupFailure(std::string_view reason) {
  WriteDiagnostic(StartupFailureText(reason));
  return kExitCodeStartupFailure;
}

std::string DescribeError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an error object of unknown type";
  }
}

void WriteDiagnostic(std::string_view text) {
  std::string line = ApplicationTitle();
  line += ": ";
  line += text;
  // Runs before the closing line feed is added, so that one survives. "a\r\nb" comes out with two
  // spaces.
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace tetraeder
