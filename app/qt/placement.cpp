#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "app/form/form.h"
#include "frame_extents.h"

namespace tetraeder {

namespace {

QRect AvailableAreaAt(QPoint point, const QWidget* window) {
  if (QScreen* screen = QGuiApplication::screenAt(point)) return screen->availableGeometry();
  if (QScreen* screen = window->screen()) return screen->availableGeometry();
  return {};
}

// The frame around the client area as Qt knows it now.
QMargins KnownFrame(const QWidget* window) {
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// Puts the client area where a frame of `frame` around it lands at the
// rule's place. The client area, not the frame, is what the program
// positions: where the frame goes is then plain arithmetic, whatever the
// window manager adds and whenever Qt learns of it.
void PlaceNow(QWidget* window, QPoint designed, const QMargins& frame) {
  const QRect available = AvailableAreaAt(designed, window);
  if (available.isEmpty()) return;
  const QPoint place = FramePlacement(QRect(designed, window->size().grownBy(frame)), available);
  const QRect client(place + QPoint(frame.left(), frame.top()), window->size());
  if (window->geometry() != client) window->setGeometry(client);
}

// Places the window when it is shown, before the window system maps it,
// with the frame the window manager names for it. A window manager that
// names none adds its frame only when it maps the window; the window is
// then placed once more on its first exposure.
class PlaceOnFirstShow : public QObject {
 public:
  PlaceOnFirstShow(QWidget* window, QPoint designed)
      : QObject(window), window_(window), designed_(designed) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      window_->removeEventFilter(this);
      if (const std::optional<QMargins> frame = FrameExtentsBeforeMapping(window_)) {
        PlaceNow(window_, designed_, *frame);
        deleteLater();
        return false;
      }
      PlaceNow(window_, designed_, KnownFrame(window_));
      if (QWindow* handle = window_->windowHandle()) {
        handle->installEventFilter(this);
      } else {
        deleteLater();
      }
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
               window_->windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      PlaceNow(window_, designed_, KnownFrame(window_));
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* window_;
  QPoint designed_;
};

}  // namespace

QPoint FramePlacement(const QRect& frame, const QRect& available) {
  const ScreenPoint place =
      PlaceFrameOnArea({frame.x(), frame.y(), frame.width(), frame.height()},
                       {available.x(), available.y(), available.width(), available.height()});
  return {place.x, place.y};
}

void PlaceFrameOnScreen(QWidget* window, QPoint designed) {
  // Until it is shown, no frame is known: the client area stands at the
  // designed place.
  window->setGeometry(QRect(designed, window->size()));
  new PlaceOnFirstShow(window, designed);
}

}  // namespace tetraeder
