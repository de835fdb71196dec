#ifndef TETRAEDER_TESTS_QT_QT_TEST_SUPPORT_H
#define TETRAEDER_TESTS_QT_QT_TEST_SUPPORT_H

// Shared pieces of the window tests: a main that runs the tests under the
// program's own Application (or, with "--child <scenario>", one scenario as
// a separate process), the error dialog's automation, and child processes.

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <functional>

#include "application.h"
#include "error_dialog.h"
#include "main_window.h"

namespace tetraeder::test {

// How long a test waits for something that must happen before it gives up:
// far beyond what a busy machine needs, so only a hang reaches it.
inline constexpr int kHangGuardMs = 60000;

// What the error dialog shows after the message: the empty line and the
// two fixed lines.
inline QString FixedLines() {
  return QStringLiteral(
      "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.");
}

// A child scenario: runs in a process of its own and returns its exit code
// (or never returns when the program ends itself).
using ChildScenario = std::function<int(int argc, char** argv, const QString& name)>;

// Runs `tests` with an initialised Application, or `child` when the command
// line is "<binary> --child <name> ...".
int RunUiTests(QObject& tests, int argc, char** argv, const ChildScenario& child = {});

#define TETRAEDER_UI_TEST_MAIN(TestClass, ...)                            \
  int main(int argc, char** argv) {                                       \
    TestClass tests;                                                      \
    return tetraeder::test::RunUiTests(tests, argc, argv, ##__VA_ARGS__); \
  }

// Waits (inside the dialog's own event loop) for the error dialog to show,
// then calls `action` with it. Fails the test if no dialog comes within
// `timeoutMs` (0: no time limit); Shown() counts every dialog seen. The
// watch looks every `pollMs` milliseconds; 0 looks whenever the event loop
// is idle, for tests that answer thousands of dialogs.
class DialogWatch {
 public:
  explicit DialogWatch(std::function<void(ErrorDialog*)> action, int timeoutMs = kHangGuardMs,
                       int pollMs = 5);
  ~DialogWatch();
  int Shown() const { return shown_; }

 private:
  std::function<void(ErrorDialog*)> action_;
  QTimer timer_;
  QElapsedTimer clock_;
  int timeoutMs_;
  int shown_ = 0;
};

// The visible error dialog, or nullptr.
ErrorDialog* VisibleErrorDialog();

// Creates, shows and activates a fresh main window.
TfMain* ShowMainWindow();

// The main window's controls. The window keeps its form to itself; a test
// finds each control by its name in the form facts (app/form/form.h), as the
// window's own tools (screen readers, the style) see it.
struct WindowControls {
  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* e_eingabe;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* e_vol;
  QLineEdit* e_seitenf;
  QLineEdit* e_oberf;
  QPushButton* b_berechne;
  QPushButton* BitBtn1;
};

// The controls of `window`; a control that is missing, or of another class,
// ends the test program.
WindowControls ControlsOf(const QWidget* window);

// Presses Tab in `window` until `target` has the focus, at most once around
// the tab order; whether it got there.
[[nodiscard]] bool FocusByTab(QWidget* window, QWidget* target);

// Sends a key press and release through the window system to `window`'s
// focus widget, as a keyboard would.
void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void KeyDown(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void KeyUp(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

struct ChildResult {
  int exitCode = -1;
  bool crashed = false;
  QByteArray out;
  QByteArray err;
};

// Runs `program` (by default this test binary) with `arguments` and waits.
ChildResult RunChild(
    const QStringList& arguments, const QString& program = {},
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// One MiB of UTF-8 that is no number: digits, separators, letters, per cent
// signs and umlauts, the last bytes nines.
QByteArray MegabyteOfNoNumber();

// Keeps out of the log what the offscreen platform says for every dialog of
// fixed size, so that a run that answers a thousand dialogs stays readable.
void SilencePlatformNoise();

// Prints a line on stdout and flushes it, for a parent to read.
void Say(const QString& line);

}  // namespace tetraeder::test

#endif  // TETRAEDER_TESTS_QT_QT_TEST_SUPPORT_H
