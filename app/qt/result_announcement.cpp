#include "result_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>

namespace tetraeder {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr QLatin1StringView kNoticeName("ResultNotice");

// For screen readers the notice is a notification; its name is the text.
QAccessibleInterface* NoticeAccessibleFactory(const QString& /*className*/, QObject* object) {
  if (object->isWidgetType() && object->objectName() == kNoticeName) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  }
  return nullptr;
}

// The window's notice, made when it is first needed: a child of no size
// that draws nothing, takes no focus and lets the mouse through, hidden but
// for the moment of a notification.
QWidget* NoticeOf(QWidget* window) {
  if (auto* notice = window->findChild<QWidget*>(kNoticeName, Qt::FindDirectChildrenOnly)) {
    return notice;
  }
  static const bool installed = [] {
    QAccessible::installFactory(NoticeAccessibleFactory);
    return true;
  }();
  (void)installed;
  auto* notice = new QWidget(window);
  notice->setObjectName(kNoticeName);
  notice->setFocusPolicy(Qt::NoFocus);
  notice->setAttribute(Qt::WA_TransparentForMouseEvents);
  notice->setGeometry(0, 0, 0, 0);
  notice->hide();
  return notice;
}
#endif

}  // namespace

void AnnounceResults(QWidget* window, const QString& text) {
  if (!QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QWidget* focused = window->focusWidget();
  QAccessibleAnnouncementEvent event(focused != nullptr ? focused : window, text);
  event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&event);
#else
  // Shown, the notice raises object:state-changed:showing, on which the
  // screen reader reads its role and name; hidden at once, it is gone from
  // what a screen reader finds on the window before the next one.
  QWidget* notice = NoticeOf(window);
  notice->setAccessibleName(text);
  notice->show();
  notice->hide();
#endif
}

}  // namespace tetraeder
