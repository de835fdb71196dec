#include "app/form/placement.h"

namespace tetraeder {

namespace {

// The start of a span of `length` inside [areaStart, areaStart + areaLength)
// nearest to `start`.
int PlaceSpan(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  if (start < areaStart) return areaStart;
  if (start + length > areaStart + areaLength) return areaStart + areaLength - length;
  return start;
}

}  // namespace

ScreenPoint PlaceFrameOnArea(const ScreenRect& frame, const ScreenRect& area) {
  return {PlaceSpan(frame.left, frame.width, area.left, area.width),
          PlaceSpan(frame.top, frame.height, area.top, area.height)};
}

}  // namespace tetraeder
