#ifndef TETRAEDER_APP_QT_PLACEMENT_H
#define TETRAEDER_APP_QT_PLACEMENT_H

// Where the window's frame goes on the screen: at its designed place when
// the whole window fits the available area of the screen there, otherwise
// moved just far enough to lie wholly on that area.

#include <QPoint>
#include <QRect>

class QWidget;

namespace tetraeder {

// The top left corner for `frame` (the outer frame at its designed place)
// so that it lies inside `available`: unchanged when it already does;
// otherwise, on each axis on its own, the least move that brings it inside,
// or the area's left (top) edge where the frame is wider (higher) than the
// area.
QPoint FramePlacement(const QRect& frame, const QRect& available);

// Puts the top-level `window`'s frame at `designed` now, and when the window
// is shown moves it onto the available area of the screen at `designed`
// (or of the window's own screen when no screen is there) by
// FramePlacement. The check runs again when the window first appears, once
// the window manager has given it its frame; later moves by the user are
// left alone.
void PlaceFrameOnScreen(QWidget* window, QPoint designed);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_PLACEMENT_H
