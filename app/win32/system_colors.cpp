/*
 * Sends the colour change to the direct children synchronously, so they have handled it before the
 * tree is invalidated.
 */
#include "system_colors.h"

namespace tetraeder {

void ForwardSystemColorChange(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
  }
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace tetraeder
