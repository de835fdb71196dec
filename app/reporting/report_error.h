#ifndef TETRAEDER_APP_REPORTING_REPORT_ERROR_H
#define TETRAEDER_APP_REPORTING_REPORT_ERROR_H

#include <exception>

namespace tetraeder {

// Hands an error caught around the delivery of an event or window message,
// or around a pass of the event loop, to the running application's reporter
// (ErrorReporter::Current). Without an application object nothing can be
// shown: the error leaves one diagnostic line. Never throws: the windows'
// own frames call it, and no error may unwind through the toolkit's frames.
// When the report itself fails, the program ends at once with the normal
// exit code, as a second error during a report ends it.
void ReportError(std::exception_ptr error) noexcept;

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORTING_REPORT_ERROR_H
