/*
 * Works out window rectangles, converting between RECT's edges and the position and size that
 * PlaceFrameOnArea takes.
 */
#include "placement.h"

#include "app/form/form.h"

namespace tetraeder {

RECT PlaceOnWorkArea(const RECT& frame, const RECT& work) {
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  const ScreenPoint place =
      PlaceFrameOnArea({frame.left, frame.top, width, height},
                       {work.left, work.top, work.right - work.left, work.bottom - work.top});
  return RECT{place.x, place.y, place.x + width, place.y + height};
}

RECT FrameForClient(int left, int top, int clientWidth, int clientHeight, DWORD style,
                    DWORD exStyle) {
  RECT rect{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  // The adjusted rectangle starts at negative coordinates, so only its extent is used: a 100-pixel
  // client with 8-pixel borders spans -8 to 108, giving 116.
  return RECT{left, top, left + (rect.right - rect.left), top + (rect.bottom - rect.top)};
}

RECT WorkAreaNear(const RECT& frame) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  HMONITOR monitor = MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST);
  if (monitor && GetMonitorInfoW(monitor, &info)) return info.rcWork;
  // Without monitor information the primary monitor's work area serves; if that call fails too,
  // the result is all zeros.
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

}  // namespace tetraeder
