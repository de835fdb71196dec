#include "clipboard_handover.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

namespace tetraeder {
namespace {

// How long Qt's own hand-over at the end of an application waits for the
// manager.
constexpr int kManagerWaitMs = 5000;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
  xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr);
  const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
  std::free(reply);
  return owner;
}

// Ends `loop` when the manager's answer to our request arrives.
class ManagerAnswer : public QAbstractNativeEventFilter {
 public:
  ManagerAnswer(xcb_window_t requestor, xcb_atom_t manager, QEventLoop& loop)
      : requestor_(requestor), manager_(manager), loop_(loop) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
    if (notify->requestor != requestor_ || notify->selection != manager_) return false;
    loop_.quit();
    return true;
  }

 private:
  xcb_window_t requestor_;
  xcb_atom_t manager_;
  QEventLoop& loop_;
};

}  // namespace

void HandClipboardToManager() {
  static bool done = false;
  if (done) return;
  done = true;

  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection || !QGuiApplication::clipboard()->ownsClipboard()) return;

  const xcb_atom_t manager = Atom(connection, "CLIPBOARD_MANAGER");
  const xcb_atom_t saveTargets = Atom(connection, "SAVE_TARGETS");
  const xcb_atom_t property = Atom(connection, "_TETRAEDER_SAVE_TARGETS");
  if (manager == XCB_ATOM_NONE || saveTargets == XCB_ATOM_NONE || property == XCB_ATOM_NONE) return;
  if (SelectionOwner(connection, manager) == XCB_WINDOW_NONE) return;

  // The manager answers to a window of ours that is never shown. Without a
  // list of targets in the property it saves every target.
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t requestor = xcb_generate_id(connection);
  xcb_create_window(connection, 0, requestor, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_convert_selection(connection, requestor, manager, saveTargets, property, XCB_CURRENT_TIME);
  xcb_flush(connection);

  // Qt answers the manager's requests for the clipboard's contents in this
  // loop, as in any other.
  QEventLoop loop;
  ManagerAnswer answer(requestor, manager, loop);
  app->installNativeEventFilter(&answer);
  QTimer::singleShot(kManagerWaitMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  app->removeNativeEventFilter(&answer);

  xcb_destroy_window(connection, requestor);
  xcb_flush(connection);
}

}  // namespace tetraeder
