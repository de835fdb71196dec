/*
 * Sends a caught error to the application's reporter, or to the diagnostic line while no
 * Application exists.
 */
#include "app/win32/report_error.h"

#include "app/diagnostic.h"
#include "app/end_program.h"
#include "app/exit_codes.h"
#include "app/win32/application.h"

namespace tetraeder {

void ReportError(std::exception_ptr error) noexcept {
  try {
    if (Application* app = Application::Instance()) {
      app->Reporter().ReportError(error);
    } else {
      WriteDiagnostic(DescribeError(error));
    }
  } catch (...) {
    // An exception leaving a noexcept function would call std::terminate.
    EndProgramNow(kExitCodeNormal);
  }
}

}  // namespace tetraeder
