// The signals that ask the program to end (SIGTERM, SIGINT, SIGHUP): the
// handlers hand the request to the event loop, leave a signal that was
// ignored at start ignored and put the earlier handlers back; and the real
// start-up, run as a child process, ends with exit code 0 when one of them
// arrives, with its window shown or with the error dialog open.

#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <vector>

#include "qt_test_support.h"
#include "startup.h"
#include "termination_signals.h"

using namespace tetraeder;
using namespace tetraeder::test;

namespace {

// Sets a signal's handler for the life of the object.
class ScopedHandler {
 public:
  ScopedHandler(int signal, void (*handler)(int)) : signal_(signal) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal_, &action, &previous_);
  }
  ~ScopedHandler() { sigaction(signal_, &previous_, nullptr); }
  ScopedHandler(const ScopedHandler&) = delete;
  ScopedHandler& operator=(const ScopedHandler&) = delete;

 private:
  int signal_;
  struct sigaction previous_ {};
};

void (*HandlerOf(int signal))(int) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler;
}

volatile sig_atomic_t earlierHandlerRuns = 0;
extern "C" void CountEarlierHandler(int) { earlierHandlerRuns = earlierHandlerRuns + 1; }

void AddSignalRows(const char* suffix = "") {
  QTest::newRow(qPrintable(QStringLiteral("SIGTERM") + suffix)) << int{SIGTERM};
  QTest::newRow(qPrintable(QStringLiteral("SIGINT") + suffix)) << int{SIGINT};
  QTest::newRow(qPrintable(QStringLiteral("SIGHUP") + suffix)) << int{SIGHUP};
}

// The real start-up. Says "window shown" once the main window is on the
// screen, or with "dialog", types abc, presses "Berechne" and says "dialog
// shown" once the error dialog is; then waits for a signal from the parent.
// Says "main window closed" when the main window gets its close event.
int Child(int argc, char** argv, const QString&) {
  std::atexit([] { Say(QStringLiteral("atexit")); });
  const QString state = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
  return RunProgram(argc, argv, [state] {
    auto* app = Application::Instance();
    TfMain* w = app->MainForm();
    // The application frees its window once its event loop has ended.
    QObject::connect(w, &QObject::destroyed, [app] {
      Say(QStringLiteral("terminated ") + QString::number(app->EndRequested()));
    });
    QObject::connect(w, &TfMain::Closed, [] { Say(QStringLiteral("main window closed")); });
    if (!QTest::qWaitForWindowExposed(w, kHangGuardMs)) return;
    if (state != "dialog") {
      Say(QStringLiteral("window shown"));
      return;
    }
    ControlsOf(w).e_eingabe->setText(QStringLiteral("abc"));
    DialogWatch watch([](ErrorDialog* dialog) {
      if (QTest::qWaitForWindowExposed(dialog, kHangGuardMs)) Say(QStringLiteral("dialog shown"));
    });
    QTest::mouseClick(ControlsOf(w).b_berechne, Qt::LeftButton);
    Say(QStringLiteral("dialog returned"));
  });
}

struct SignalledChild {
  bool sawLine = false;
  bool finished = false;
  QProcess::ExitStatus status = QProcess::CrashExit;
  int exitCode = -1;
  QByteArray out, err;
};

// Starts the child scenario in `state`, waits for it to say `line`, sends it
// `signal` and waits for its end. The child starts with the signals' default
// handlers, whatever this process inherited.
SignalledChild RunAndSignal(const QString& state, const QByteArray& line, int signal) {
  QProcess process;
  process.setChildProcessModifier([] {
    for (const int s : TerminationSignals::kSignals) ::signal(s, SIG_DFL);
  });
  process.start(QCoreApplication::applicationFilePath(), {"--child", "signal", state});
  SignalledChild result;
  const QDeadlineTimer guard(kHangGuardMs);
  QByteArray out;
  while (!guard.hasExpired() && process.state() != QProcess::NotRunning) {
    out += process.readAllStandardOutput();
    if (out.split('\n').contains(line)) {
      result.sawLine = true;
      break;
    }
    process.waitForReadyRead(static_cast<int>(guard.remainingTime()));
  }
  if (result.sawLine) ::kill(static_cast<pid_t>(process.processId()), signal);
  result.finished = process.waitForFinished(kHangGuardMs);
  if (!result.finished) {
    process.kill();
    process.waitForFinished();
  }
  result.status = process.exitStatus();
  result.exitCode = process.exitCode();
  result.out = out + process.readAllStandardOutput();
  result.err = process.readAllStandardError();
  return result;
}

}  // namespace

class TerminationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The handler only records the request; the call comes from the event loop.
  void signalRequestsTheEndFromTheEventLoop_data() {
    QTest::addColumn<int>("signal");
    AddSignalRows();
  }
  void signalRequestsTheEndFromTheEventLoop() {
    QFETCH(int, signal);
    const ScopedHandler byDefault(signal, SIG_DFL);
    int requests = 0;
    TerminationSignals termination([&requests] { ++requests; });
    QVERIFY(termination.Installed());
    QVERIFY(::raise(signal) == 0);
    QCOMPARE(requests, 0);
    QTRY_COMPARE_WITH_TIMEOUT(requests, 1, kHangGuardMs);
  }

  void ignoredSignalStaysIgnored_data() {
    QTest::addColumn<int>("signal");
    AddSignalRows();
  }
  void ignoredSignalStaysIgnored() {
    QFETCH(int, signal);
    // This signal ignored, the others at their default.
    std::vector<std::unique_ptr<ScopedHandler>> handlers;
    for (const int s : TerminationSignals::kSignals) {
      handlers.push_back(std::make_unique<ScopedHandler>(s, s == signal ? SIG_IGN : SIG_DFL));
    }
    const TerminationSignals termination([] {});
    QVERIFY(HandlerOf(signal) == SIG_IGN);
    for (const int other : TerminationSignals::kSignals) {
      if (other != signal) QVERIFY(HandlerOf(other) != SIG_IGN);
    }
  }

  void earlierHandlerComesBack_data() {
    QTest::addColumn<int>("signal");
    AddSignalRows();
  }
  void earlierHandlerComesBack() {
    QFETCH(int, signal);
    const ScopedHandler earlier(signal, CountEarlierHandler);
    earlierHandlerRuns = 0;
    {
      const TerminationSignals termination([] {});
      QVERIFY(HandlerOf(signal) != CountEarlierHandler);
    }
    QVERIFY(::raise(signal) == 0);
    QCOMPARE(static_cast<int>(earlierHandlerRuns), 1);
  }

  // With the window shown the program ends by its close path: the window
  // closes, the event loop ends, the end was requested, and the process
  // exits normally (atexit). With the error dialog open the request answers
  // the dialog as its close box would, Cancel, which ends the program at
  // once with exit code 0: the main window gets no close event and the
  // event loop does not end on its own.
  void signalClosesTheProgramWithZero_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QByteArray>("output");
    const QByteArray closed = "window shown\nmain window closed\nterminated 1\natexit\n";
    QTest::newRow("SIGTERM, window")
        << int{SIGTERM} << "window" << QByteArray("window shown") << closed;
    QTest::newRow("SIGINT, window")
        << int{SIGINT} << "window" << QByteArray("window shown") << closed;
    QTest::newRow("SIGHUP, window")
        << int{SIGHUP} << "window" << QByteArray("window shown") << closed;
    const QByteArray cancelled = "dialog shown\n";
    QTest::newRow("SIGTERM, dialog")
        << int{SIGTERM} << "dialog" << QByteArray("dialog shown") << cancelled;
    QTest::newRow("SIGINT, dialog")
        << int{SIGINT} << "dialog" << QByteArray("dialog shown") << cancelled;
    QTest::newRow("SIGHUP, dialog")
        << int{SIGHUP} << "dialog" << QByteArray("dialog shown") << cancelled;
  }
  void signalClosesTheProgramWithZero() {
    QFETCH(int, signal);
    QFETCH(QString, state);
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, output);
    const SignalledChild r = RunAndSignal(state, shown, signal);
    QVERIFY2(r.sawLine, r.out + r.err);
    QVERIFY2(r.finished, "the program did not end after the signal");
    QVERIFY2(r.status == QProcess::NormalExit, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, output);
  }
};

TETRAEDER_UI_TEST_MAIN(TerminationTest, Child)
#include "termination_test.moc"
