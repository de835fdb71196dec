/*
 * Routes a caught error to the application's reporter, or to stderr when there is no application.
 */
#include "app/qt/report_error.h"

#include "app/diagnostic.h"
#include "app/qt/application.h"

namespace tetraeder {

void ReportError(std::exception_ptr error) {
  if (Application* app = Application::Instance()) {
    app->Reporter().ReportError(error);
  } else {
    WriteDiagnostic(DescribeError(error));
  }
}

}  // namespace tetraeder
