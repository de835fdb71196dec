#ifndef TETRAEDER_APP_WIN32_GUARDED_CALL_H
#define TETRAEDER_APP_WIN32_GUARDED_CALL_H

#include <windows.h>

#include <exception>
#include <utility>

#include "app/win32/report_error.h"

namespace tetraeder {

// Runs the program's handling of one window message and hands whatever
// escapes it to ReportError; the delivery then ends normally with
// `whenFailed`. Every window procedure and subclass procedure of the
// program runs its work through here, so no C++ error ever unwinds through
// a frame of Windows.
template <typename Handler>
LRESULT GuardedCall(Handler&& handler, LRESULT whenFailed = 0) noexcept {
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

#endif  // TETRAEDER_APP_WIN32_GUARDED_CALL_H
