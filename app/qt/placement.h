#ifndef TETRAEDER_APP_QT_PLACEMENT_H
#define TETRAEDER_APP_QT_PLACEMENT_H

// The window's place on the screen in Qt: the placement rule of
// app/placement.h on the available area of the screen at the designed place.

#include <QPoint>
#include <QRect>

class QWidget;

namespace tetraeder {

// The top left corner for `frame` (the outer frame at its designed place)
// so that it lies inside `available` (PlaceFrameOnArea).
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
