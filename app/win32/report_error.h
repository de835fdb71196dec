#ifndef TETRAEDER_APP_WIN32_REPORT_ERROR_H
#define TETRAEDER_APP_WIN32_REPORT_ERROR_H

#include <exception>

namespace tetraeder {

// Hands an error caught around a message delivery or a pass of the message
// loop to the application's reporter. Never throws: an error inside the
// report itself ends the program as a second error would.
void ReportError(std::exception_ptr error) noexcept;

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_REPORT_ERROR_H
