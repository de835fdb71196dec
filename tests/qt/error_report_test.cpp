// The error dialog and what each answer does: the text and looks of the
// dialog for the compute action's errors, the silent kinds, OK restoring the
// window, and (in child processes) Cancel and a second error ending the
// program with exit code 0.

#include <unistd.h>

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/reporting/reporter.h"
#include "errors/exceptions.h"
#include "numtext/numtext.h"
#include "qt_test_support.h"
#include "startup.h"
#include "support/scoped_format_settings.h"

using namespace tetraeder;
using namespace tetraeder::test;

namespace {

// An object whose event handling throws what it is given.
class Thrower : public QObject {
 public:
  // Takes the callable by value and moves it into raise_, so a lambda passed as a temporary lives
  // as long as the object that calls it.
  explicit Thrower(std::function<void()> raise) : raise_(std::move(raise)) {}
  bool event(QEvent* e) override {
    // Other event types bypass raise_, so events Qt sends to the object on its own do not throw.
    // When raise_ throws, the exception leaves event() before the base class is reached and has to
    // be caught by the application's event delivery.
    if (e->type() == QEvent::User) raise_();
    return QObject::event(e);
  }

 private:
  std::function<void()> raise_;
};

// Delivers one event to a Thrower through the application.
bool Deliver(std::function<void()> raise) {
  // Both objects can live on the stack because sendEvent() delivers synchronously and does not
  // take ownership of the event; postEvent() would need a heap event and a receiver that outlives
  // this function. The result is what the application's delivery returns after the throw, which
  // errorKinds() checks.
  Thrower thrower(std::move(raise));
  QEvent event(QEvent::User);
  return QCoreApplication::sendEvent(&thrower, &event);
}

// The close box and Alt+F4: the platform window delivers a close event as
// the window system would.
void CloseLikeTheWindowSystem(QWidget* window) { window->windowHandle()->close(); }

// A snapshot in plain values, since the comparisons run after the answer has closed the dialog.
// The flags start as false, so a dialog that never appeared fails the checks instead of passing
// them by accident.
struct Seen {
  QString title, text;
  bool icon = false, modal = false, okDefault = false, okLeftOfCancel = false, plainText = false;
  QString okText, cancelText;
  QString focusInDialog;
};

// Reads the live dialog, so it has to be called from a DialogWatch callback before the callback
// answers.
Seen Inspect(ErrorDialog* d) {
  Seen s;
  s.title = d->windowTitle();
  s.text = d->Text();
  s.icon = d->IconLabel()->pixmap().isNull() == false;
  s.modal = d->windowModality() == Qt::ApplicationModal;
  // Both halves are needed: a change that made Cancel the default as well would otherwise go
  // unnoticed.
  s.okDefault = d->OkButton()->isDefault() && !d->CancelButton()->isDefault();
  // x() and y() are relative to the parent widget, so this comparison holds for buttons that share
  // one parent.
  s.okLeftOfCancel =
      d->OkButton()->x() < d->CancelButton()->x() && d->OkButton()->y() == d->CancelButton()->y();
  // Plain text matters because a label on automatic format would render input such as <b>x</b> as
  // bold instead of quoting it. The lookup depends on the label keeping the object name "text".
  s.plainText = d->findChild<QLabel*>(QStringLiteral("text"))->textFormat() == Qt::PlainText;
  s.okText = d->OkButton()->text();
  s.cancelText = d->CancelButton()->text();
  // The control that takes the keyboard once the dialog is active.
  QWidget* f = d->focusWidget();
  // QWidget::focusWidget() tells which child of the dialog holds or would get the focus, even
  // while the dialog is not the active window; QApplication::focusWidget() would depend on
  // activation.
  s.focusInDialog = f ? f->objectName() : QString();
  return s;
}

// Child scenarios: each ends the process itself or returns its exit code.
int Child(int argc, char** argv, const QString& name) {
  // Registered before anything else so that the parent can tell the two ways of ending apart: a
  // return from main or exit() prints "atexit", while an immediate end that skips the exit
  // handlers prints nothing.
  std::atexit([] { Say(QStringLiteral("atexit")); });
  // The answer follows the scenario: for "--child answer cancel", argv[3] is "cancel". Scenarios
  // started without an answer leave it empty.
  const QString how = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

  // These two call ReportError() directly, without RunProgram(): once with an Application that was
  // not initialised, once with one that was initialised and then told to terminate.
  if (name == "before-init" || name == "end-requested") {
    Application app(argc, argv);
    if (name == "end-requested") {
      app.Initialize();
      app.Terminate();
    }
    // No dialog is expected here. If one opens, the extra "dialog" line breaks the parent's exact
    // comparison, and the click on OK keeps the child from waiting for an answer.
    DialogWatch watch(
        [](ErrorDialog* d) {
          Say(QStringLiteral("dialog"));
          d->OkButton()->click();
        },
        0);
    // make_exception_ptr() builds the exception without a throw, so the report is tested apart
    // from the handlers that normally catch errors.
    ReportError(std::make_exception_ptr(EConvertError("\"abc\" is an invalid float")));
    Say(QStringLiteral("returned"));
    return 0;
  }

  return RunProgram(argc, argv, [name, how] {
    DefaultFormatSettings = TFormatSettings{U'.', U','};
    // Text that cannot be converted to a number, so the click on b_berechne further down raises
    // the error that opens the dialog.
    ControlsOf(fMain).e_eingabe->setText(QStringLiteral("abc"));
    // Installs no watch, as this kind opens no dialog. "returned" shows that the program went on
    // after the error, and the click on BitBtn1 then closes the window so that the child ends
    // normally. The line break in the message tests that it is put on one line on stderr.
    if (name == "non-exception") {
      Deliver([] { throw std::runtime_error("boom\nsecond line"); });
      Say(QStringLiteral("returned"));
      ControlsOf(fMain).BitBtn1->click();
      return;
    }
    // In the scenarios that end the program, the process stops inside this callback, so neither
    // the delete below nor the line "returned" is reached. With OK, control comes back to the
    // click and the watch is deleted before the window closes.
    auto* watch = new DialogWatch([name, how](ErrorDialog* d) {
      // Prints the title too, which titleFollowsTheFileName() compares with the name of the
      // program file.
      Say(QStringLiteral("dialog ") + d->windowTitle());
      // Raises another error while the first dialog is still open. The process has to end inside
      // Deliver(); if it does not, the "survived" line makes the parent's comparison fail.
      if (name == "second-error") {
        Deliver([] { throw EConvertError("second"); });
        Say(QStringLiteral("survived the second error"));
      } else if (how == "cancel") {
        d->CancelButton()->click();
      } else if (how == "escape") {
        Key(d, Qt::Key_Escape);
      } else if (how == "close-box") {
        CloseLikeTheWindowSystem(d);
      } else {
        // Reached by "ok" and by an answer that matches none of the names above.
        d->OkButton()->click();
      }
    });
    // The dialog opens and is answered inside this call, so what follows runs only if the answer
    // let the program continue.
    QTest::mouseClick(ControlsOf(fMain).b_berechne, Qt::LeftButton);
    Say(QStringLiteral("returned"));
    delete watch;
    ControlsOf(fMain).BitBtn1->click();
  });
}

}  // namespace

// Raises errors through the real window or directly and checks the dialog and the state left
// behind. A DialogWatch has to exist before the error is raised, because the dialog is answered
// while the click is still being handled. Answers that end the program cannot be tried here
// without ending the test run, so those tests start a child process that runs Child() and compare
// its exit code and output.
class ErrorReportTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TfMain> w;
  WindowControls form{};  // the controls of w
  // Optional, so that init() can put the settings in force and cleanup() can end them at a chosen
  // moment instead of at the end of the whole test object.
  std::optional<ScopedFormatSettings> settings;

  // The result fields get texts that no calculation produces, so even a partial write by a failed
  // computation shows up in CheckFieldsUnchanged().
  void SetFields(const QString& input) {
    form.e_eingabe->setText(input);
    form.e_vol->setText(QStringLiteral("v-before"));
    form.e_seitenf->setText(QStringLiteral("s-before"));
    form.e_oberf->setText(QStringLiteral("o-before"));
  }
  // A failing QCOMPARE returns from this helper only. The failure is recorded, but the calling
  // test carries on with its next line.
  void CheckFieldsUnchanged(const QString& input) {
    QCOMPARE(form.e_eingabe->text(), input);
    QCOMPARE(form.e_vol->text(), QStringLiteral("v-before"));
    QCOMPARE(form.e_seitenf->text(), QStringLiteral("s-before"));
    QCOMPARE(form.e_oberf->text(), QStringLiteral("o-before"));
  }

 private Q_SLOTS:
  void init() {
    // The settings come first, so the window is built and used under them; cleanup() goes in the
    // opposite order.
    settings.emplace(kPointSettings);
    w.reset(ShowMainWindow());
    // The controls belong to the window, so these pointers have to be fetched again for each new
    // window and must not be used after cleanup() resets w.
    form = ControlsOf(w.get());
  }
  void cleanup() {
    w.reset();
    settings.reset();
    const ErrorReporter& reporter = Application::Instance()->Reporter();
    // The reporter belongs to the one Application that all tests share. A report still marked as
    // running, or dialogs left switched off, would change the outcome of later tests.
    QVERIFY(!reporter.ReportInProgress());
    QVERIFY(!reporter.ErrorDialogsOff());
  }

  void dialogForBadInput_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("letters") << "abc"
                             << "\"abc\" is an invalid float.";
    QTest::newRow("empty") << ""
                           << "\"\" is an invalid float.";
    // A readable number, so the error comes from the calculation: the cube of 7e12 is 3.43e38,
    // just above the single-precision maximum of about 3.40e38.
    QTest::newRow("volume overflows") << "7e12"
                                      << "Floating point overflow.";
    // Fails if the message is ever used as a format string or passed through arg(), where these
    // sequences would be replaced.
    QTest::newRow("percent signs") << "%1%s%n"
                                   << "\"%1%s%n\" is an invalid float.";
    // Has to appear with its tags, which needs the label's plain text format.
    QTest::newRow("markup") << "<b>x</b>"
                            << "\"<b>x</b>\" is an invalid float.";
  }
  void dialogForBadInput() {
    QFETCH(QString, input);
    QFETCH(QString, firstLine);
    SetFields(input);
    Seen seen;
    DialogWatch watch([&](ErrorDialog* d) {
      // Inspect first, then answer: after the click the dialog is no longer open, and its focus
      // and position can no longer be read.
      seen = Inspect(d);
      d->OkButton()->click();
    });
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    QCOMPARE(watch.Shown(), 1);
    // The test's own program name, since the title comes from the program file.
    QCOMPARE(seen.title, QStringLiteral("error_report_test"));
    QCOMPARE(seen.text, firstLine + FixedLines());
    QVERIFY(seen.icon);
    QVERIFY(seen.modal);
    // The ampersand makes O the access key, which okAnswers() uses with and without Alt.
    QCOMPARE(seen.okText, QStringLiteral("&OK"));
    QCOMPARE(seen.cancelText, QStringLiteral("Cancel"));
    QVERIFY(seen.okDefault);
    QVERIFY(seen.okLeftOfCancel);
    QVERIFY(seen.plainText);
    QCOMPARE(seen.focusInDialog, QStringLiteral("ok"));
    // After OK: everything as it was, the focus back on the button.
    QVERIFY(!VisibleErrorDialog());
    CheckFieldsUnchanged(input);
    QVERIFY(w->isActiveWindow());
    // The mouse click had moved the focus to b_berechne before the error was raised, so that is
    // the control that gets it back.
    QCOMPARE(QApplication::focusWidget(), form.b_berechne);
  }

  void okAnswers_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("access key O") << "o";
    QTest::newRow("Alt+O") << "alt-o";
  }
  void okAnswers() {
    QFETCH(QString, how);
    SetFields(QStringLiteral("abc"));
    QStringList texts;
    DialogWatch watch([&](ErrorDialog* d) {
      texts << d->Text();
      if (how == "click") {
        QTest::mouseClick(d->OkButton(), Qt::LeftButton);
      } else if (how == "enter") {
        Key(d, Qt::Key_Return);
      } else if (how == "o") {
        Key(d, Qt::Key_O);
      } else {
        Key(d, Qt::Key_O, Qt::AltModifier);
      }
    });
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    // Polls instead of checking once, so an answer that takes effect only after more events have
    // been processed still counts. kHangGuardMs limits the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!VisibleErrorDialog(), kHangGuardMs);
    // The same error again: a second dialog, identical to the first.
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!VisibleErrorDialog(), kHangGuardMs);
    QCOMPARE(watch.Shown(), 2);
    QCOMPARE(texts.size(), 2);
    // Nothing from the first report, such as an appended message, may carry over into the second.
    QCOMPARE(texts[0], texts[1]);
    CheckFieldsUnchanged(QStringLiteral("abc"));
  }

  // Enter on the button raises the error; Enter answers OK; the key's
  // release then reaches the button again and must not compute again.
  void enterThroughDialogDoesNotComputeAgain() {
    SetFields(QStringLiteral("abc"));
    QVERIFY(FocusByTab(w.get(), form.b_berechne));
    // Sends the press alone. The matching release is held back until the dialog has gone, as
    // happens when a user lets go of the key late.
    DialogWatch watch([&](ErrorDialog* d) { KeyDown(d, Qt::Key_Return); });
    KeyDown(w.get(), Qt::Key_Return);
    // The button acts on release, so this call raises the error, and the dialog opens and is
    // answered before it returns.
    KeyUp(w.get(), Qt::Key_Return);
    QCOMPARE(watch.Shown(), 1);
    // The release that belongs to the press in the dialog. The button has seen no new press, so it
    // has to ignore it.
    KeyUp(w.get(), Qt::Key_Return);
    // Gives queued events time to run, so that a second dialog opened late would be counted.
    QTest::qWait(50);
    QCOMPARE(watch.Shown(), 1);
    QVERIFY(!VisibleErrorDialog());
    QCOMPARE(QApplication::focusWidget(), form.b_berechne);
  }

  // However long the quoted text, the dialog fits on the screen, and so do
  // its buttons; the text scrolls instead.
  void longTextKeepsTheButtonsOnTheScreen_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("short") << 10;
    QTest::newRow("a long line") << 300;
    QTest::newRow("a pasted page") << 100000;
  }
  void longTextKeepsTheButtonsOnTheScreen() {
    QFETCH(int, length);
    const QString input(length, QLatin1Char('x'));
    SetFields(input);
    QRect dialogArea, okArea, cancelArea, textArea;
    QString text;
    DialogWatch watch([&](ErrorDialog* d) {
      dialogArea = d->frameGeometry();
      // Button positions are relative to their parent, so they are mapped to global coordinates
      // before being compared with the screen area.
      okArea = QRect(d->OkButton()->mapToGlobal(QPoint(0, 0)), d->OkButton()->size());
      cancelArea = QRect(d->CancelButton()->mapToGlobal(QPoint(0, 0)), d->CancelButton()->size());
      const QWidget* area = d->findChild<QWidget*>(QStringLiteral("textArea"));
      textArea = QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
      text = d->Text();
      QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    QCOMPARE(watch.Shown(), 1);
    QVERIFY(!VisibleErrorDialog());  // the click on OK reached it
    // The text has to be complete even at 100000 characters: long input scrolls and is not
    // shortened.
    QCOMPARE(text, QStringLiteral("\"") + input + QStringLiteral("\" is an invalid float.") +
                       FixedLines());
    const QRect screen = w->screen()->availableGeometry();
    QVERIFY2(dialogArea.width() <= screen.width(), qPrintable(QString::number(dialogArea.width())));
    QVERIFY(screen.contains(okArea));
    QVERIFY(screen.contains(cancelArea));
    if (length == 10) {
      // A short message is shown whole, without scroll bars.
      QVERIFY(textArea.width() < screen.width() / 2);
    }
  }

  void ctrlCCopiesTheText() {
    SetFields(QStringLiteral("%s"));
    QString copied;
    bool stillOpen = false;
    DialogWatch watch([&](ErrorDialog* d) {
      // Cleared first, so text left on the clipboard by an earlier copy cannot make the test pass.
      QGuiApplication::clipboard()->clear();
      Key(d, Qt::Key_C, Qt::ControlModifier);
      copied = QGuiApplication::clipboard()->text();
      // Copying is not an answer, so the dialog has to stay open.
      stillOpen = d->isVisible();
      d->OkButton()->click();
    });
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    QCOMPARE(copied, QStringLiteral("\"%s\" is an invalid float.") + FixedLines());
    QVERIFY(stillOpen);
  }

  // OK gives the focus back to whichever control had it.
  void focusRestored_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("result field") << "e_vol";
    QTest::newRow("close button") << "BitBtn1";
  }
  void focusRestored() {
    QFETCH(QString, focused);
    SetFields(QStringLiteral("abc"));
    QWidget* target = w->findChild<QWidget*>(focused);
    QVERIFY(FocusByTab(w.get(), target));
    DialogWatch watch([](ErrorDialog* d) { d->OkButton()->click(); });
    form.b_berechne->click();  // as a program would, without moving the focus
    QCOMPARE(watch.Shown(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), kHangGuardMs);
    QCOMPARE(QApplication::focusWidget(), target);
    CheckFieldsUnchanged(QStringLiteral("abc"));
  }

  void validInputAfterAnErrorComputes() {
    SetFields(QStringLiteral("abc"));
    DialogWatch watch([](ErrorDialog* d) { d->OkButton()->click(); });
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    form.e_eingabe->setText(QStringLiteral("10"));
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    // Still 1 after the second click: the valid input opened no further dialog, and the earlier
    // error does not block the calculation.
    QCOMPARE(watch.Shown(), 1);
    // The volume for edge 10 is 1000 / (6 * sqrt(2)) = 117.851, shown with two decimals.
    QCOMPARE(form.e_vol->text(), QStringLiteral("117.85"));
  }

  // Errors raised in any event handler, through the catch-all around event
  // delivery and through the guard around the program's own handlers.
  void errorKinds_data() {
    QTest::addColumn<bool>("throughNotify");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shownText");  // empty: no dialog
    // Runs the same eight kinds over both paths, giving 16 rows. The kind numbers have to match
    // the switch in errorKinds().
    for (bool notify : {true, false}) {
      const char* path = notify ? "event" : "handler";
      QTest::addRow("%s: EAbort", path) << notify << 0 << QString();
      QTest::addRow("%s: std::exception", path) << notify << 1 << QString();
      QTest::addRow("%s: int", path) << notify << 2 << QString();
      // The thrown message has no full stop; the report adds one. The row "Ends here." below
      // checks that a second one is not added.
      QTest::addRow("%s: EConvertError", path)
          << notify << 3 << QString("bad input." + FixedLines());
      QTest::addRow("%s: EOverflow", path)
          << notify << 4 << QString("Floating point overflow." + FixedLines());
      QTest::addRow("%s: message with its own full stop", path)
          << notify << 5 << QString("Ends here." + FixedLines());
      // An empty message leaves the fixed lines alone, without a lone full stop. The expected text
      // is not empty, so a dialog is still required.
      QTest::addRow("%s: empty message", path) << notify << 6 << FixedLines();
      // The message holds the single bytes FC and DF, which are not valid UTF-8 but are ü and ß in
      // Latin-1, and it has to be shown as those letters.
      QTest::addRow("%s: invalid UTF-8", path)
          << notify << 7 << QString("Gr\u00FC\u00DFe." + FixedLines());
    }
  }
  void errorKinds() {
    QFETCH(bool, throughNotify);
    QFETCH(int, kind);
    QFETCH(QString, shownText);
    const auto raise = [kind] {
      switch (kind) {
        case 0:
          throw EAbort("silent");
        case 1:
          throw std::runtime_error("not a program error");
        case 2:
          // Not derived from std::exception, so a handler for that type misses it and only a
          // catch-all stops it.
          throw 42;
        case 3:
          throw EConvertError("bad input");
        case 4:
          throw EOverflow();
        case 5:
          throw Exception("Ends here.");
        case 6:
          throw Exception("");
        // The literal is split because a hex escape takes in every hex digit that follows: written
        // in one piece, \xDF and the e would be read as the single escape \xDFe.
        default:
          throw Exception(
              "Gr\xFC\xDF"
              "e");
      }
    };
    QString text;
    DialogWatch watch(
        [&](ErrorDialog* d) {
          text = d->Text();
          d->OkButton()->click();
        },
        0);
    if (throughNotify) {
      QVERIFY(Deliver(raise));  // the event counts as handled
    } else {
      // Has to contain the exception itself, as nothing around this call would catch it before it
      // reached the test framework.
      GuardedCall(raise);
    }
    QCOMPARE(watch.Shown(), shownText.isEmpty() ? 0 : 1);
    // Without a dialog the callback does not run and text stays empty, which is what the silent
    // rows expect.
    QCOMPARE(text, shownText);
    // The silent kinds too have to leave the reporter idle, or the next real error would be taken
    // for a second one during a report.
    QVERIFY(!Application::Instance()->Reporter().ReportInProgress());
  }

  // The program ends at once with exit code 0: no further code of it runs
  // (neither the rest of the click nor its exit handlers).
  void endingAnswers_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box or Alt+F4") << "close-box";
  }
  void endingAnswers() {
    QFETCH(QString, how);
    const ChildResult r = RunChild({"--child", "answer", how});
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    // An exact comparison: "returned" would mean that the click handler went on, and "atexit" that
    // the exit handlers ran.
    QCOMPARE(r.out, QByteArray("dialog error_report_test\n"));
  }

  void okThenCloseEndsNormally() {
    const ChildResult r = RunChild({"--child", "answer", "ok"});
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    // The counterpart to endingAnswers(): after OK the click returns and the exit handlers run.
    QCOMPARE(r.out, QByteArray("dialog error_report_test\nreturned\natexit\n"));
  }

  void secondErrorDuringReportEndsWithZero() {
    const ChildResult r = RunChild({"--child", "second-error"});
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("dialog error_report_test\n"));
  }

  void nonExceptionLeavesOneLineOnStderr() {
    const ChildResult r = RunChild({"--child", "non-exception"});
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    QVERIFY(!r.out.contains("dialog"));
    QVERIFY(r.out.contains("returned"));
    // The line break inside "boom\nsecond line" has become a space, so the report stays on one
    // line.
    const QByteArray line =
        "error_report_test: ignored an error that is not a program error: boom second line\n";
    QVERIFY2(r.err.contains(line), r.err.constData());
    // Counts how often the line occurs. It holds one newline, so the newlines lost by removing it
    // equal its occurrences: with one unrelated warning on stderr, 2 - 1 = 1. The replacement
    // works on a copy because replace() changes the array in place.
    QCOMPARE(r.err.count('\n') - QByteArray(r.err).replace(line, "").count('\n'), 1);
  }

  void noDialogBeforeInitialisationOrAfterTheEnd_data() {
    QTest::addColumn<QString>("scenario");
    QTest::newRow("not initialised") << "before-init";
    QTest::newRow("end requested") << "end-requested";
  }
  void noDialogBeforeInitialisationOrAfterTheEnd() {
    QFETCH(QString, scenario);
    const ChildResult r = RunChild({"--child", scenario});
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    // ReportError() came back without a dialog, and the process then ended the normal way.
    QCOMPARE(r.out, QByteArray("returned\natexit\n"));
  }

  // The title follows the program file's current name.
  void titleFollowsTheFileName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    // Only the last extension is dropped. In the ".bin" row nothing is left of the name, so the
    // title falls back to "Error".
    QTest::newRow("two dots") << "Mein.Rechner.bin"
                              << "Mein.Rechner";
    QTest::newRow("no extension") << "rechner"
                                  << "rechner";
    QTest::newRow("only an extension") << ".bin"
                                       << "Error";
  }
  void titleFollowsTheFileName() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    // Created beside the program, where a hard link normally stays within one file system, and
    // removed with its contents when dir goes out of scope.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/renamed-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(fileName);
    // A hard link is a full second name for the file, whereas a symbolic link could be resolved
    // back to the original name. Where linking fails, a copy does the same job more slowly.
    if (::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
               QFile::encodeName(copy).constData()) != 0) {
      QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    }
    const ChildResult r = RunChild({"--child", "answer", "ok"}, copy);
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    // The newline is part of the comparison, so a title that still carried its extension would not
    // match.
    QVERIFY2(r.out.startsWith("dialog " + title.toUtf8() + "\n"), r.out.constData());
  }
};

// Child is passed along because RunChild() starts this same program again with "--child" to play
// the scenarios.
TETRAEDER_UI_TEST_MAIN(ErrorReportTest, Child)
#include "error_report_test.moc"
