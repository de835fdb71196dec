#include "app/report_error.h"

#include "app/application.h"
#include "app/diagnostic.h"

namespace tetraeder {

void ReportError(std::exception_ptr error) {
  if (Application* app = Application::Instance()) {
    app->Reporter().ReportError(error);
  } else {
    WriteDiagnostic(DescribeError(error));
  }
}

}  // namespace tetraeder
