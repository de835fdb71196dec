#include "termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <atomic>
#include <cerrno>

#include "main_window.h"

namespace tetraeder {
namespace {

// The socket the handler writes into; -1 while no object is installed.
std::atomic<int> requestSocket{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads it");

extern "C" void OnTerminationSignal(int) {
  const int savedErrno = errno;
  const int fd = requestSocket.load();
  if (fd >= 0) {
    const char byte = 1;
    // Non-blocking: when the socket is full, a request is pending anyway.
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onRequest, QObject* parent)
    : QObject(parent), onRequest_(std::move(onRequest)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_.data()) != 0) {
    sockets_ = {-1, -1};
    return;
  }
  requestSocket.store(sockets_[0]);
  notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Drain);

  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls of the event loop go on as if nothing happened.
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction current {};
    if (::sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
      continue;
    }
    replaced_[i] = ::sigaction(kSignals[i], &action, &previous_[i]) == 0;
  }
}

TerminationSignals::~TerminationSignals() {
  for (size_t i = 0; i < kSignals.size(); ++i) {
    if (replaced_[i]) ::sigaction(kSignals[i], &previous_[i], nullptr);
  }
  if (notifier_ == nullptr) return;
  requestSocket.store(-1);
  delete notifier_;
  ::close(sockets_[0]);
  ::close(sockets_[1]);
}

void TerminationSignals::Drain() {
  char bytes[64];
  bool requested = false;
  while (::read(sockets_[1], bytes, sizeof bytes) > 0) requested = true;
  if (requested && onRequest_) onRequest_();
}

void CloseOnTerminationRequest() {
  // The error dialog's Cancel ends the program from inside the dialog; the
  // main window is then neither asked nor closed.
  if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->close()) return;
  if (fMain) fMain->close();
}

}  // namespace tetraeder
