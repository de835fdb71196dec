#ifndef TETRAEDER_APP_REPORT_ERROR_H
#define TETRAEDER_APP_REPORT_ERROR_H

#include <exception>
#include <string>

namespace tetraeder {

class Application;

// Reports an error caught around the delivery of an event:
//  - a second error while a report is running ends the program with code 0;
//  - EAbort shows nothing;
//  - any other tetraeder::Exception opens the error dialog;
//  - an object that is not a tetraeder::Exception shows nothing and leaves
//    one line on stderr.
// Returns when the user chose OK or nothing was shown; Cancel ends the
// program with code 0 and does not return.
void ReportError(std::exception_ptr error);

// Shows the dialog for a message (raw bytes, as the error carries it) unless
// dialogs are off, the end of the application was requested, or the
// application is not initialised. Restores the active window and the focus
// after OK; any other answer ends the program with code 0.
void ShowErrorDialog(Application& application, const std::string& message);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORT_ERROR_H
