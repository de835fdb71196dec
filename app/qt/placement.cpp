#include "app/qt/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "app/placement.h"

namespace tetraeder {

namespace {

QRect AvailableAreaAt(QPoint point, const QWidget* window) {
  if (QScreen* screen = QGuiApplication::screenAt(point)) return screen->availableGeometry();
  if (QScreen* screen = window->screen()) return screen->availableGeometry();
  return {};
}

void PlaceNow(QWidget* window, QPoint designed) {
  const QRect available = AvailableAreaAt(designed, window);
  if (available.isEmpty()) return;
  const QRect frame(designed, window->frameGeometry().size());
  const QPoint place = FramePlacement(frame, available);
  if (window->frameGeometry().topLeft() != place) window->move(place);
}

// Places the window when it is shown, with the frame the platform knows by
// then, and once more on its first exposure: a window manager adds its
// frame only when it maps the window.
class PlaceOnFirstShow : public QObject {
 public:
  PlaceOnFirstShow(QWidget* window, QPoint designed)
      : QObject(window), window_(window), designed_(designed) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      window_->removeEventFilter(this);
      PlaceNow(window_, designed_);
      if (QWindow* handle = window_->windowHandle()) {
        handle->installEventFilter(this);
      } else {
        deleteLater();
      }
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
               window_->windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      PlaceNow(window_, designed_);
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
  window->move(designed);
  new PlaceOnFirstShow(window, designed);
}

}  // namespace tetraeder
