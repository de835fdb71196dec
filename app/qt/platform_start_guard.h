#ifndef TETRAEDER_APP_QT_PLATFORM_START_GUARD_H
#define TETRAEDER_APP_QT_PLATFORM_START_GUARD_H

#include <QString>
#include <QtMessageHandler>
#include <string>
#include <vector>

namespace tetraeder {

// Watches Qt's messages while the application object connects to the window
// system. Qt treats a display it cannot open as fatal and aborts the
// process; while a guard lives, such a fatal message instead ends the start
// as a failed one (StartupFailure: one line "<program>: cannot start: ..."
// on stderr, the start-up failure exit code). Other messages are held back
// and handed on, in order, to the previous handler when the guard ends, so
// a failed start prints one line only.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

  // Why the start failed, for a fatal message and the messages before it.
  static std::string FailureReason(const std::string& fatalMessage,
                                   const std::vector<std::string>& heldMessages);

 private:
  struct HeldMessage {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
  };
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

  QtMessageHandler previous_;
  std::vector<HeldMessage> held_;
};

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_PLATFORM_START_GUARD_H
