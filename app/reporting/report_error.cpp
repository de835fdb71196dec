/*
 * Chooses between the registered reporter and a diagnostic line. One try covers both paths, since
 * an exception leaving this noexcept function would call std::terminate.
 */
#include "app/reporting/report_error.h"

#include "app/reporting/diagnostic_line.h"
#include "app/reporting/end_program.h"
#include "app/reporting/exit_codes.h"
#include "app/reporting/reporter.h"

namespace tetraeder {

void ReportError(std::exception_ptr error) noexcept {
  try {
    if (ErrorReporter* reporter = ErrorReporter::Current()) {
      reporter->ReportError(error);
    } else {
      WriteDiagnostic(DescribeError(error));
    }
  } catch (...) {
    EndProgramNow(kExitCodeNormal);
  }
}

}  // namespace tetraeder
