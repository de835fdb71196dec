#ifndef TETRAEDER_APP_QT_PLACEMENT_H
#define TETRAEDER_APP_QT_PLACEMENT_H

// The window's place on the screen in Qt: the placement rule of
// app/form/placement.h on the available area of the screen at the designed place.

#include <QPoint>
#include <QRect>

class QWidget;

namespace tetraeder {

// The top left corner for `frame` (the outer frame at its designed place)
// so that it lies inside `available` (PlaceFrameOnArea).
QPoint FramePlacement(const QRect& frame, const QRect& available);

// Places the top-level `window` so that its frame stands at `designed`, or
// where FramePlacement moves it onto the available area of the screen at
// `designed` (or of the window's own screen when no screen is there). The
// place is set when the window is shown, before it is mapped, with the
// frame that the window manager names for it; where none is named, the
// place is checked again when the window first appears with its frame.
// Later moves by the user are left alone.
void PlaceFrameOnScreen(QWidget* window, QPoint designed);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_PLACEMENT_H
