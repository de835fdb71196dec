#include "app/win32/placement.h"

namespace tetraeder {

namespace {

// The start of a span of `length` moved onto [low, high).
LONG PlaceSpan(LONG start, LONG length, LONG low, LONG high) {
  if (length >= high - low) return low;
  if (start < low) return low;
  if (start + length > high) return high - length;
  return start;
}

}  // namespace

RECT PlaceOnWorkArea(const RECT& frame, const RECT& work) {
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  const LONG left = PlaceSpan(frame.left, width, work.left, work.right);
  const LONG top = PlaceSpan(frame.top, height, work.top, work.bottom);
  return RECT{left, top, left + width, top + height};
}

RECT FrameForClient(int left, int top, int clientWidth, int clientHeight, DWORD style,
                    DWORD exStyle) {
  RECT rect{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  return RECT{left, top, left + (rect.right - rect.left), top + (rect.bottom - rect.top)};
}

RECT WorkAreaNear(const RECT& frame) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  HMONITOR monitor = MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST);
  if (monitor && GetMonitorInfoW(monitor, &info)) return info.rcWork;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

}  // namespace tetraeder
