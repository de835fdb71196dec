#ifndef TETRAEDER_APP_REPORTING_REPORTER_H
#define TETRAEDER_APP_REPORTING_REPORTER_H

// What becomes of an error that escapes an event handler, decided once for
// every window toolkit: the toolkit runs each handler through GuardedCall,
// supplies the dialog and the few facts the decisions need (ReportHost),
// and the reporter decides. Here too: the program's exit codes, its
// immediate end, and the one line a developer is told what the user is not
// shown.

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tetraeder {

// The normal end, and every end the user chose in the error dialog
// (Cancel, Escape, the close box) or that a second error during a report
// forced.
inline constexpr int kExitCodeNormal = 0;
// An error escaped the start-up sequence before the event loop ran.
inline constexpr int kExitCodeStartupFailure = 217;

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
// the one that ReportError hands every caught error to.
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

// Hands an error caught around the delivery of an event or window message,
// or around a pass of the event loop, to the running application's reporter
// (ErrorReporter::Current). Without an application object nothing can be
// shown: the error leaves one diagnostic line. Never throws: the windows'
// own frames call it, and no error may unwind through the toolkit's frames.
// When the report itself fails, the program ends at once with the normal
// exit code, as a second error during a report ends it.
void ReportError(std::exception_ptr error) noexcept;

// Runs the program's handling of one event or window message and hands
// whatever escapes it to ReportError; the delivery then ends normally. Every
// handler that a toolkit calls (a slot, a window procedure, a subclass
// procedure, a call from the page) runs its work through here, so no C++
// error ever unwinds through the toolkit's frames: Qt's GUI libraries are
// built without exception support, and Windows' frames do not unwind C++
// errors. The error is reported after the catch has ended, so that the
// error dialog's nested event loop does not run inside a handler of the
// error.
template <typename Handler>
requires std::is_void_v<std::invoke_result_t<Handler>>
void GuardedCall(Handler&& handler) noexcept {
  std::exception_ptr error;
  try {
    std::forward<Handler>(handler)();
    return;
  } catch (...) {
    error = std::current_exception();
  }
  ReportError(error);
}

// The same for a handler that returns a value (a window procedure's
// LRESULT): its value, or `whenFailed` after an error was reported.
template <typename Handler, typename Result = std::invoke_result_t<Handler>>
requires(!std::is_void_v<Result>) Result
    GuardedCall(Handler&& handler, std::type_identity_t<Result> whenFailed = Result{})
noexcept {
  std::exception_ptr error;
  try {
    return std::forward<Handler>(handler)();
  } catch (...) {
    error = std::current_exception();
  }
  ReportError(error);
  return whenFailed;
}

// Ends the process at once with `exitCode`, from wherever it is called (also
// from inside an event handler or a modal dialog): the C streams are flushed,
// then the process exits without returning to the caller and without running
// any further code of the program (no atexit handlers, no destructors, no
// event loop). The system closes the windows with the process.
[[noreturn]] void EndProgramNow(int exitCode);

// The line that tells why the program could not start:
// "cannot start: <reason>".
std::string StartupFailureText(std::string_view reason);

// A start that failed before any application object could report: the
// diagnostic line of StartupFailureText. Returns the exit code that ends
// the start.
int StartupFailure(std::string_view reason);

// The text of a caught error: the message of a tetraeder::Exception, what()
// of any other std::exception, a fixed phrase for anything else.
std::string DescribeError(std::exception_ptr error);

// The program's one way of telling a developer what the user is not shown:
// "<application title>: <text>" as one line on stderr (line breaks in the
// text become spaces), flushed at once.
void WriteDiagnostic(std::string_view text);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORTING_REPORTER_H
