/*
 * Turns a caught error into text, and text into one line on stderr.
 */
#include "app/reporting/diagnostic_line.h"

#include <cstdio>

#include "app/application_title.h"
#include "errors/exceptions.h"

namespace tetraeder {

std::string DescribeError(std::exception_ptr error) {
  try {
    // Rethrowing lets the catch clauses sort the error by type; the pointer must not be null.
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an error object of unknown type";
  }
}

void WriteDiagnostic(std::string_view text) {
  std::string line = ApplicationTitle();
  line += ": ";
  line += text;
  // Runs before the final newline is added, so that one survives; CR LF becomes two spaces.
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace tetraeder
