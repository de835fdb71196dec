#ifndef TETRAEDER_APP_QT_GUARDED_CALL_H
#define TETRAEDER_APP_QT_GUARDED_CALL_H

#include <exception>
#include <utility>

#include "app/qt/report_error.h"

namespace tetraeder {

// Runs one of the program's own event handlers inside the delivery of its
// event and hands whatever escapes it to ReportError; the delivery then ends
// normally. Qt's GUI libraries are built without exception support, so an
// error must be caught here, before it would unwind through their frames;
// Application::notify stays the catch-all around every delivery.
template <typename Handler>
void GuardedCall(Handler&& handler) {
  std::exception_ptr error;
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    error = std::current_exception();
  }
  if (error) ReportError(error);
}

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_GUARDED_CALL_H
