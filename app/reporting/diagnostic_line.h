#ifndef TETRAEDER_APP_REPORTING_DIAGNOSTIC_LINE_H
#define TETRAEDER_APP_REPORTING_DIAGNOSTIC_LINE_H

// The program's one way of telling a developer what the user is not shown:
// a single line "<application title>: <text>" on stderr.

#include <exception>
#include <string>
#include <string_view>

namespace tetraeder {

// The text of a caught error: the message of a tetraeder::Exception, what()
// of any other std::exception, a fixed phrase for anything else.
std::string DescribeError(std::exception_ptr error);

// Writes "<application title>: <text>" as one line on stderr (line breaks
// in the text become spaces) and flushes it.
void WriteDiagnostic(std::string_view text);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORTING_DIAGNOSTIC_LINE_H
