#ifndef TETRAEDER_APP_REPORTING_END_PROGRAM_H
#define TETRAEDER_APP_REPORTING_END_PROGRAM_H

namespace tetraeder {

// Ends the process at once with `exitCode`, from wherever it is called (also
// from inside an event handler or a modal dialog): the C streams are flushed,
// then the process exits without returning to the caller and without running
// any further code of the program (no atexit handlers, no destructors, no
// event loop). The system closes the windows with the process.
[[noreturn]] void EndProgramNow(int exitCode);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORTING_END_PROGRAM_H
