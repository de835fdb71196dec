#ifndef TETRAEDER_APP_FORM_PLACEMENT_H
#define TETRAEDER_APP_FORM_PLACEMENT_H

// Where the window's frame goes on the screen: at its designed place when
// the whole window fits the area of the screen that windows may use there
// (the work area, without panels and taskbars), otherwise moved just far
// enough to lie wholly on that area.

namespace tetraeder {

struct ScreenPoint {
  int x, y;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenRect {
  int left, top, width, height;
};

// The top left corner for `frame` so that it lies inside `area`: unchanged
// when it already does; otherwise, on each axis on its own, the least move
// that brings it inside, or the area's left (top) edge where the frame is
// wider (higher) than the area. The frame's size never changes.
ScreenPoint PlaceFrameOnArea(const ScreenRect& frame, const ScreenRect& area);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_FORM_PLACEMENT_H
