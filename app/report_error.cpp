/*
 * Passes a caught error to the current reporter, or to stderr without one.
 */
#include "app/report_error.h"

#include "app/diagnostic.h"
#include "app/end_program.h"
#include "app/error_reporter.h"
#include "app/exit_codes.h"

namespace tetraeder {

void ReportError(std::exception_ptr error) noexcept {
  try {
    if (ErrorReporter* reporter = ErrorReporter::Current()) {
      reporter->ReportError(error);
    } else {
      WriteDiagnostic(DescribeError(error));
    }
  } catch (...) {
    // An exception leaving this noexcept function would call std::terminate; the program ends here
    // instead.
    EndProgramNow(kExitCodeNormal);
  }
}

}  // namespace tetraeder
