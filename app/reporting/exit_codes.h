#ifndef TETRAEDER_APP_REPORTING_EXIT_CODES_H
#define TETRAEDER_APP_REPORTING_EXIT_CODES_H

namespace tetraeder {

// The program's exit codes.
// The normal end, and every end the user chose in the error dialog
// (Cancel, Escape, the close box) or that a second error during a report
// forced.
inline constexpr int kExitCodeNormal = 0;
// An error escaped the start-up sequence before the event loop ran.
inline constexpr int kExitCodeStartupFailure = 217;

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORTING_EXIT_CODES_H
