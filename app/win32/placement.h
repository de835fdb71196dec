#ifndef TETRAEDER_APP_WIN32_PLACEMENT_H
#define TETRAEDER_APP_WIN32_PLACEMENT_H

#include <windows.h>

namespace tetraeder {

// The frame `frame` placed on the work area `work` by the placement rule of
// app/form/placement.h (PlaceFrameOnArea), its size unchanged.
RECT PlaceOnWorkArea(const RECT& frame, const RECT& work);

// The outer frame of a window of style `style` / `exStyle` whose client
// area is `clientWidth` x `clientHeight` and whose frame's top left corner
// is at (left, top).
RECT FrameForClient(int left, int top, int clientWidth, int clientHeight, DWORD style,
                    DWORD exStyle);

// The work area of the monitor nearest to `frame`.
RECT WorkAreaNear(const RECT& frame);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_PLACEMENT_H
