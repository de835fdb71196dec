#ifndef TETRAEDER_APP_QT_REPORT_ERROR_H
#define TETRAEDER_APP_QT_REPORT_ERROR_H

#include <exception>

namespace tetraeder {

// Hands an error caught around the delivery of an event to the running
// application's reporter (ErrorReporter::ReportError). Without an
// application object nothing can be shown: the error leaves one diagnostic
// line.
void ReportError(std::exception_ptr error);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_REPORT_ERROR_H
