#include "frame_extents.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tetraeder {
namespace {

// The window manager answers at once; only one that hangs makes the window
// wait this long before it shows.
constexpr std::chrono::milliseconds kAnswerGuard{1000};

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The values of a property of 32-bit items of `type`; empty when there is
// none.
std::vector<uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t property, xcb_atom_t type, uint32_t items) {
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, items), nullptr));
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Whether a window manager runs on `root` that names a frame on request. A
// window manager that has ended leaves its properties on the root window;
// its check window, which names itself, ends with it.
bool WindowManagerNamesFrames(xcb_connection_t* connection, xcb_window_t root) {
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<uint32_t> manager = Property(connection, root, check, XCB_ATOM_WINDOW, 1);
  if (manager.size() != 1 ||
      Property(connection, manager[0], check, XCB_ATOM_WINDOW, 1) != manager) {
    return false;
  }
  const std::vector<uint32_t> supported =
      Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
  return std::find(supported.begin(), supported.end(),
                   Atom(connection, "_NET_REQUEST_FRAME_EXTENTS")) != supported.end();
}

// Waits until `property` of `window` changes, at most kAnswerGuard.
bool WaitForPropertyChange(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + kAnswerGuard;
  while (true) {
    while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
      if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
      const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
      if (notify->window == window && notify->atom == property) return true;
    }
    if (xcb_connection_has_error(connection)) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    ::poll(&readable, 1, static_cast<int>(left));
  }
}

}  // namespace

std::optional<QMargins> FrameExtentsBeforeMapping(QWidget* window) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* qt = x11 ? x11->connection() : nullptr;
  if (qt == nullptr) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window->winId());

  // Qt has made the window and set what the window manager reads for its
  // answer (the window's kind and decorations); one round trip on Qt's
  // connection makes sure the server has all of it.
  std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));

  // The answer comes as an event; a connection of its own waits for it, so
  // that every event of Qt's connection stays Qt's.
  const std::unique_ptr<xcb_connection_t, Disconnect> own(xcb_connect(nullptr, nullptr));
  xcb_connection_t* connection = own.get();
  if (xcb_connection_has_error(connection)) return std::nullopt;
  const Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
  if (!geometry || !WindowManagerNamesFrames(connection, geometry->root)) return std::nullopt;

  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &propertyChanges);
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(connection, 0, geometry->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
  if (!WaitForPropertyChange(connection, id, extents)) return std::nullopt;

  // Left, right, top, bottom, in the screen's pixels.
  const std::vector<uint32_t> sides = Property(connection, id, extents, XCB_ATOM_CARDINAL, 4);
  if (sides.size() != 4) return std::nullopt;
  const qreal ratio = window->devicePixelRatioF();
  const auto logical = [ratio](uint32_t pixels) {
    return static_cast<int>(std::lround(static_cast<qreal>(pixels) / ratio));
  };
  return QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3]));
}

}  // namespace tetraeder
