#include "message_loop.h"

#include <windows.h>

#include <stdexcept>

#include "app/reporting/reporter.h"

namespace tetraeder {

namespace {

// One pass: false once WM_QUIT has arrived.
bool Pass() {
  MSG message{};
  const BOOL got = GetMessageW(&message, nullptr, 0, 0);
  if (got == 0) return false;
  if (got == -1) throw std::runtime_error("cannot take the next window message");
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

}  // namespace

void RunMessageLoop() {
  // A pass that ended in a reported error counts as one that goes on.
  while (GuardedCall(Pass, true)) {
  }
}

}  // namespace tetraeder
