#ifndef TETRAEDER_APP_REPORTING_REPORTER_H
#define TETRAEDER_APP_REPORTING_REPORTER_H

// What happens to an error that escapes an event handler, decided once for
// every window toolkit: the toolkit supplies the dialog and the few facts
// the decisions need (ReportHost), the reporter decides.

#include <exception>
#include <string>
#include <string_view>

namespace tetraeder {

enum class DialogAnswer { kOk, kCancel };

// What a window toolkit does for the reporter.
class ReportHost {
 public:
  // The application object has been initialised.
  virtual bool Initialized() const = 0;
  // The end of the program has been requested (the close path has begun).
  virtual bool EndRequested() const = 0;
  // Whatever holds the mouse capture lets go of it, so that no drag or
  // pressed state outlives the error.
  virtual void CancelMouseMode() = 0;
  // Runs the modal error dialog (title, error icon, text, "&OK" as the
  // default button and "Cancel") with every window of the program disabled,
  // then activates the window that was active and gives the focus back to
  // the control that had it. Throws when no dialog can be shown.
  virtual DialogAnswer RunErrorDialog(const std::string& title, const std::string& text) = 0;
  // Ends the process at once with `exitCode`.
  [[noreturn]] virtual void EndProgram(int exitCode) = 0;

 protected:
  ~ReportHost() = default;
};

// The error reporter of the one application object. While it lives it is
// the one that ReportError (report_error.h) hands every caught error to.
class ErrorReporter {
 public:
  explicit ErrorReporter(ReportHost& host);
  ~ErrorReporter();
  ErrorReporter(const ErrorReporter&) = delete;
  ErrorReporter& operator=(const ErrorReporter&) = delete;

  // The reporter of the running application object, or nullptr.
  static ErrorReporter* Current();

  // Reports an error caught around the delivery of an event or a pass of
  // the event loop:
  //  - a second error while a report is running ends the program;
  //  - EAbort shows nothing;
  //  - an object that is not a tetraeder::Exception shows nothing and
  //    leaves one diagnostic line;
  //  - any other error goes to ShowErrorDialog.
  // Returns when the user chose OK or nothing was shown.
  void ReportError(std::exception_ptr error);

  // Shows the dialog for a message (raw bytes, as the error carries it)
  // unless dialogs are off, the end of the program was requested or the
  // application is not initialised. Returns after OK; any other answer, and
  // a dialog that cannot be shown, turn dialogs off and end the program.
  void ShowErrorDialog(std::string_view message);

  // An error that escaped the start-up sequence: once the application is
  // initialised it is reported like any other (Cancel ends the program
  // with the normal code), before that it leaves one diagnostic line.
  // Returns the exit code that ends the start.
  int ReportStartupError(std::exception_ptr error);

  bool ReportInProgress() const { return reportInProgress_; }
  bool ErrorDialogsOff() const { return errorDialogsOff_; }

 private:
  // Any answer but OK: no more dialogs, and the program ends.
  void EndAfterDialog();

  ReportHost& host_;
  bool reportInProgress_ = false;
  bool errorDialogsOff_ = false;
};

// The line that tells why the program could not start:
// "cannot start: <reason>".
std::string StartupFailureText(std::string_view reason);

// A start that failed before any application object could report: the
// diagnostic line of StartupFailureText. Returns the exit code that ends
// the start.
int StartupFailure(std::string_view reason);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORTING_REPORTER_H
