#ifndef TETRAEDER_APP_REPORTING_GUARDED_CALL_H
#define TETRAEDER_APP_REPORTING_GUARDED_CALL_H

#include <exception>
#include <type_traits>
#include <utility>

#include "app/reporting/report_error.h"

namespace tetraeder {

// Runs the program's handling of one event or window message and hands
// whatever escapes it to ReportError; the delivery then ends normally. Every
// handler that a toolkit calls (a slot, a window procedure, a subclass
// procedure) runs its work through here, so no C++ error ever unwinds
// through the toolkit's frames: Qt's GUI libraries are built without
// exception support, and Windows' frames do not unwind C++ errors.
// The error is reported after the catch has ended, so that the error
// dialog's nested event loop does not run inside a handler of the error.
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

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORTING_GUARDED_CALL_H
