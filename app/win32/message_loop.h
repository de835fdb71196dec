#ifndef TETRAEDER_APP_WIN32_MESSAGE_LOOP_H
#define TETRAEDER_APP_WIN32_MESSAGE_LOOP_H

namespace tetraeder {

// Takes and dispatches the thread's messages until WM_QUIT, waiting without
// using the processor while none is pending. An error that escapes a pass
// of the loop goes to ReportError, and the loop goes on. (Errors inside a
// message's delivery are caught by the window procedures themselves.)
void RunMessageLoop();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_MESSAGE_LOOP_H
