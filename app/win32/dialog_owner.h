#ifndef TETRAEDER_APP_WIN32_DIALOG_OWNER_H
#define TETRAEDER_APP_WIN32_DIALOG_OWNER_H

// The program's windows around a modal dialog, in the order that keeps the
// activation in the program: while the dialog is open every other window
// is disabled; as it ends, its owner is enabled and activated before the
// dialog window goes, so that neither Windows nor a window manager hands
// the activation to another program's window in between.

#include <windows.h>

#include <vector>

namespace tetraeder {

// While it lives, every top-level window of this thread that was enabled is
// disabled, except `except` (the owner of a modal dialog, which the dialog
// disables and enables itself; may be null). The windows are enabled again
// at its end, those that still exist.
class ThreadWindowsDisabled {
 public:
  explicit ThreadWindowsDisabled(HWND except);
  ~ThreadWindowsDisabled();
  ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
  ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

 private:
  std::vector<HWND> windows_;
};

// For a dialog that is about to end: enables its owner (may be null) and
// makes it the active window, while the dialog still shows.
void HandActivationBack(HWND owner) noexcept;

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_DIALOG_OWNER_H
