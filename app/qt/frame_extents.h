#ifndef TETRAEDER_APP_QT_FRAME_EXTENTS_H
#define TETRAEDER_APP_QT_FRAME_EXTENTS_H

#include <QMargins>
#include <optional>

class QWidget;

namespace tetraeder {

// The frame that the window manager will draw around the top-level
// `window`, asked before the window is mapped, so that the window can be
// placed with its frame before anyone sees it. On X11 the window manager
// names it on request (_NET_REQUEST_FRAME_EXTENTS); without a window
// manager that offers this, on another platform, or when no answer comes
// within a second, nothing is known (std::nullopt). In the window's
// device-independent pixels.
std::optional<QMargins> FrameExtentsBeforeMapping(QWidget* window);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_FRAME_EXTENTS_H
