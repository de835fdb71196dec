#ifndef TETRAEDER_APP_QT_TERMINATION_SIGNALS_H
#define TETRAEDER_APP_QT_TERMINATION_SIGNALS_H

#include <QObject>
#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace tetraeder {

// Turns the signals that ask a program to end (SIGTERM from a logout or
// `kill`, SIGINT from Ctrl+C in a terminal, SIGHUP when the terminal goes
// away) into a call of `onRequest` from the event loop, where the program
// can end the way it always ends. The signal handler only writes a byte into
// a socket pair; a socket notifier on the other end makes the call once the
// event loop turns. A signal that was ignored when the program started (as
// `nohup` and shells do for background jobs) stays ignored. One object at a
// time; its destructor puts the earlier handlers back.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

  explicit TerminationSignals(std::function<void()> onRequest, QObject* parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Whether the handlers are in place (false when the socket pair could not
  // be made; the signals then keep their earlier handlers).
  bool Installed() const { return notifier_ != nullptr; }

 private:
  void Drain();

  std::function<void()> onRequest_;
  std::array<int, 2> sockets_ = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  std::array<struct sigaction, kSignals.size()> previous_{};
  std::array<bool, kSignals.size()> replaced_{};
};

// What a request to end does to the running program: an open modal dialog is
// closed as by its close box (the error dialog's Cancel, which ends the
// program at once, the main window untouched); without one the main window
// is closed as by its close button, which ends the event loop.
void CloseOnTerminationRequest();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_TERMINATION_SIGNALS_H
