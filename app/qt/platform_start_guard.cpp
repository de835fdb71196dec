/*
 * Takes over Qt's message handler for the guard's lifetime. Handle stores ordinary messages in
 * held_ and turns a fatal one into a start-up failure; the destructor restores the previous
 * handler and replays what was held.
 */
#include "platform_start_guard.h"

#include <QString>
#include <cstdio>

#include "app/reporting/reporter.h"

namespace tetraeder {

namespace {

// Qt's handler is a plain function without user data, so Handle finds its guard here; this holds
// one guard at a time.
PlatformStartGuard* activeGuard = nullptr;

std::string FirstLine(const std::string& text) {
  const auto end = text.find_first_of("\r\n");
  return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() {
  activeGuard = this;
  previous_ = qInstallMessageHandler(&PlatformStartGuard::Handle);
}

PlatformStartGuard::~PlatformStartGuard() {
  // Restored before the replay, so that nothing replayed comes back to Handle.
  qInstallMessageHandler(previous_);
  activeGuard = nullptr;
  for (const HeldMessage& m : held_) {
    const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                     m.function.empty() ? nullptr : m.function.c_str(),
                                     m.category.empty() ? nullptr : m.category.c_str());
    if (previous_ != nullptr) {
      previous_(m.type, context, m.text);
    } else {
      std::fprintf(stderr, "%s\n", m.text.toLocal8Bit().constData());
    }
  }
}

std::string PlatformStartGuard::FailureReason(const std::string& fatalMessage,
                                              const std::vector<std::string>& heldMessages) {
  // Qt names the display it could not reach in a warning before the fatal
  // message; that names the cause best.
  std::string detail = FirstLine(fatalMessage);
  // Searched from the newest back. With "no plugin" as the fatal message and "cannot reach display
  // :7" held, the detail is the latter; without a match the fatal message stays.
  for (auto it = heldMessages.rbegin(); it != heldMessages.rend(); ++it) {
    if (it->find("display") != std::string::npos) {
      detail = FirstLine(*it);
      break;
    }
  }
  return "the display cannot be opened (" + detail + ")";
}

void PlatformStartGuard::Handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& text) {
  PlatformStartGuard* guard = activeGuard;
  if (guard == nullptr) return;
  if (type == QtFatalMsg) {
    std::vector<std::string> texts;
    for (const HeldMessage& m : guard->held_) texts.push_back(m.text.toStdString());
    // Qt aborts once the handler returns from a fatal message, so the program must end here.
    EndProgramNow(StartupFailure(FailureReason(text.toStdString(), texts)));
  }
  // Copies the strings, as the context holds bare pointers; null becomes empty, and the destructor
  // turns it back.
  guard->held_.push_back(HeldMessage{type, context.category ? context.category : "",
                                     context.file ? context.file : "",
                                     context.function ? context.function : "", context.line, text});
}

}  // namespace tetraeder
