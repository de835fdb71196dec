/*
 * Lets one test binary act as both parent and child: RunChild by default starts the same binary
 * again, RunUiTests hands "--child" to a scenario, and what that prints with Say comes back in a
 * ChildResult. Within a test, DialogWatch polls VisibleErrorDialog from a timer, so it acts only
 * while an event loop runs, such as a modal dialog's own. The key helpers send input at window
 * level, so the window must have been shown first.
 */
#include "qt_test_support.h"

#include <QApplication>
#include <QProcess>
#include <cstdio>
#include <cstring>

namespace tetraeder::test {

int RunUiTests(QObject& tests, int argc, char** argv, const ChildScenario& child) {
  // Decided before Application is built: a process can hold only one application object, and a
  // scenario may need to create its own.
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
    if (!child) return 99;
    return child(argc, argv, QString::fromLocal8Bit(argv[2]));
  }
  Application app(argc, argv);
  app.Initialize();
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&tests, argc, argv);
}

DialogWatch::DialogWatch(std::function<void(ErrorDialog*)> action, int timeoutMs, int pollMs)
    : action_(std::move(action)), timeoutMs_(timeoutMs) {
  clock_.start();
  timer_.setInterval(pollMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (ErrorDialog* dialog = VisibleErrorDialog();
        dialog && !dialog->property("watched").toBool()) {
      // The mark keeps later ticks from handling a dialog again while it stays visible. It is set
      // before action_, which may close the dialog.
      dialog->setProperty("watched", true);
      ++shown_;
      action_(dialog);
      return;
    }
    // The limit counts from construction and lapses once a dialog has been seen. The timer stops
    // first because QFAIL only leaves this lambda, and further ticks would report the failure
    // again.
    if (shown_ == 0 && timeoutMs_ > 0 && clock_.elapsed() > timeoutMs_) {
      timer_.stop();
      QFAIL("no error dialog appeared");
    }
  });
  timer_.start();
}

DialogWatch::~DialogWatch() { timer_.stop(); }

ErrorDialog* VisibleErrorDialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<ErrorDialog*>(w); dialog && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

TfMain* ShowMainWindow() {
  auto* window = new TfMain;
  window->show();
  window->activateWindow();
  // A missed activation only warns; the caller still gets the window and owns it.
  if (!QTest::qWaitForWindowActive(window, kHangGuardMs)) {
    qWarning("main window did not become active");
  }
  return window;
}

namespace {

template <typename Control>
Control* Named(const QWidget* window, const char* name) {
  auto* control = window->findChild<Control*>(QLatin1String(name));
  if (control == nullptr) qFatal("the window has no control %s of its class", name);
  return control;
}

}  // namespace

WindowControls ControlsOf(const QWidget* window) {
  return {.Label1 = Named<QLabel>(window, "Label1"),
          .Label2 = Named<QLabel>(window, "Label2"),
          .e_eingabe = Named<QLineEdit>(window, "e_eingabe"),
          .Label3 = Named<QLabel>(window, "Label3"),
          .Label4 = Named<QLabel>(window, "Label4"),
          .Label5 = Named<QLabel>(window, "Label5"),
          .e_vol = Named<QLineEdit>(window, "e_vol"),
          .e_seitenf = Named<QLineEdit>(window, "e_seitenf"),
          .e_oberf = Named<QLineEdit>(window, "e_oberf"),
          .b_berechne = Named<QPushButton>(window, "b_berechne"),
          .BitBtn1 = Named<QPushButton>(window, "BitBtn1")};
}

bool FocusByTab(QWidget* window, QWidget* target) {
  // Six controls take the focus.
  for (int i = 0; i < 6 && QApplication::focusWidget() != target; ++i) Key(window, Qt::Key_Tab);
  return QApplication::focusWidget() == target;
}

void KeyDown(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyPress(window->windowHandle(), key, modifiers);
}

void KeyUp(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyRelease(window->windowHandle(), key, modifiers);
}

void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  KeyDown(window, key, modifiers);
  KeyUp(window, key, modifiers);
}

ChildResult RunChild(const QStringList& arguments, const QString& program,
                     const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program, arguments);
  ChildResult result;
  // Also false when the program could not be started, so crashed is set by hand; exitCode means
  // something only when crashed is false.
  if (!process.waitForFinished(kHangGuardMs)) {
    process.kill();
    process.waitForFinished();
    result.crashed = true;
  }
  result.crashed = result.crashed || process.exitStatus() != QProcess::NormalExit;
  result.exitCode = process.exitCode();
  result.out = process.readAllStandardOutput();
  result.err = process.readAllStandardError();
  return result;
}

QByteArray MegabyteOfNoNumber() {
  const QByteArray piece =
      QStringLiteral("12,5 3.75e2 %s abc \u00E4\u00F6\u00FC 100% -7 ").toUtf8();
  // Only whole pieces are added, so no UTF-8 sequence is cut: 30840 pieces of 34 bytes make
  // 1048560, and 16 nines fill up to 1048576.
  QByteArray bytes;
  while (bytes.size() + piece.size() <= (1 << 20)) bytes += piece;
  bytes += QByteArray((1 << 20) - bytes.size(), '9');
  return bytes;
}

namespace {
QtMessageHandler handlerBeforeSilence = nullptr;
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Only this exact text is dropped; the rest goes to the handler that was installed before.
  if (message == QStringLiteral("This plugin does not support propagateSizeHints()")) return;
  if (handlerBeforeSilence) {
    handlerBeforeSilence(type, context, message);
  } else {
    qt_message_output(type, context, message);
  }
}
}  // namespace

void SilencePlatformNoise() { handlerBeforeSilence = qInstallMessageHandler(DropPlatformNoise); }

void Say(const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
  // A piped stdout is buffered, so unflushed lines would be lost if the child ended abruptly.
  std::fflush(stdout);
}

}  // namespace tetraeder::test
