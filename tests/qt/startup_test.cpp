// Start-up and the normal end: the program's state once its event loop
// runs, exit code 0 on every close path, the start-up failure code (217)
// with one line on stderr when no display can be opened, and the error
// dialog for a failure once the application is initialised.

#include "startup.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <cstdlib>
#include <stdexcept>

#include "app/reporting/reporter.h"
#include "qt_test_support.h"

using namespace tetraeder;
using namespace tetraeder::test;

namespace {

// The start fails once the application is initialised, with an error of
// the toolkit's kind (not one of the program's): the error dialog shows
// it, and `how` answers it.
int FailAfterInitialisation(int argc, char** argv, const QString& how) {
  return RunProgram(argc, argv, {}, [how] {
    // Answers the dialog once it shows; owned by the application object,
    // which goes at the end of the start.
    auto* answer = new QTimer(QCoreApplication::instance());
    QObject::connect(answer, &QTimer::timeout, [answer, how] {
      ErrorDialog* d = VisibleErrorDialog();
      if (!d) return;
      answer->stop();
      Say(QStringLiteral("dialog ") + d->windowTitle());
      Say(d->Text());
      if (how == "cancel") {
        d->CancelButton()->click();
      } else {
        d->OkButton()->click();
      }
    });
    answer->start(5);
    throw std::runtime_error("the form cannot be built");
  });
}

int Child(int argc, char** argv, const QString& name) {
  std::atexit([] { Say(QStringLiteral("atexit")); });
  const QString how = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
  if (name == "fail") return FailAfterInitialisation(argc, argv, how);
  return RunProgram(argc, argv, [how] {
    auto* app = Application::Instance();
    TfMain* w = app->MainForm();
    // The application frees its window once its event loop has ended.
    QObject::connect(w, &QObject::destroyed, [app] {
      Say(QStringLiteral("terminated ") + QString::number(app->EndRequested()));
    });
    if (!QTest::qWaitForWindowActive(w, kHangGuardMs)) Say(QStringLiteral("window not active"));
    QWidget* focus = QApplication::focusWidget();
    Say(QStringLiteral("main form is fMain ") + QString::number(w == fMain));
    Say(QStringLiteral("title ") + w->windowTitle() + QStringLiteral(", on the screen ") +
        w->windowHandle()->title());
    Say(QStringLiteral("direction ") +
        (QGuiApplication::layoutDirection() == Qt::LeftToRight ? QStringLiteral("left to right")
                                                               : QStringLiteral("right to left")) +
        QStringLiteral(", input field ") +
        (ControlsOf(w).e_eingabe->layoutDirection() == Qt::LeftToRight
             ? QStringLiteral("left to right")
             : QStringLiteral("right to left")));
    // A style sheet, had one been applied, would paint the window magenta.
    Say(QStringLiteral("style sheet ") +
        (qApp->styleSheet().isEmpty() ? QStringLiteral("none") : qApp->styleSheet()) +
        QStringLiteral(", magenta ") +
        QString::number(w->grab().toImage().pixelColor(3, 3) == QColor(Qt::magenta)));
    Say(QStringLiteral("style ") + qApp->style()->name());
    Say(QStringLiteral("frame ") + QString::number(w->frameGeometry().x()) + "," +
        QString::number(w->frameGeometry().y()));
    Say(QStringLiteral("client ") + QString::number(w->width()) + "x" +
        QString::number(w->height()));
    Say(QStringLiteral("focus ") + (focus ? focus->objectName() : QStringLiteral("none")));
    Say(QStringLiteral("selected ") + ControlsOf(w).e_eingabe->selectedText());
    Say(QStringLiteral("icon text ") + w->windowIconText());
    Say(QStringLiteral("application name ") + QCoreApplication::applicationName());
    Say(QStringLiteral("initialised ") + QString::number(app->Initialized()));
    // Once shown, the window carries every size of the application icon.
    if (!QTest::qWaitFor([w] { return w->windowIcon().availableSizes().size() == 6; },
                         kHangGuardMs)) {
      Say(QStringLiteral("icon incomplete"));
    }
    QStringList iconSizes;
    for (const QSize& size : w->windowIcon().availableSizes()) {
      iconSizes << QString::number(size.width());
    }
    Say(QStringLiteral("icon sizes ") + iconSizes.join(QLatin1Char(' ')));
    if (how == "button") {
      QTest::mouseClick(ControlsOf(w).BitBtn1, Qt::LeftButton);
    } else if (how == "close-box") {
      w->windowHandle()->close();
    } else if (how == "alt-c") {
      Key(w, Qt::Key_C, Qt::AltModifier);
    } else if (how == "c-on-button") {
      Key(w, Qt::Key_Tab, Qt::ShiftModifier);
      Key(w, Qt::Key_C);
    }
    Say(QStringLiteral("closed"));
  });
}

QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  return env;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyClosePathEndsWithZero_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << "button";
    QTest::newRow("close box or Alt+F4") << "close-box";
    QTest::newRow("Alt+C") << "alt-c";
    QTest::newRow("C on a button") << "c-on-button";
  }
  void everyClosePathEndsWithZero() {
    QFETCH(QString, how);
    const ChildResult r = RunChild({"--child", "run", how});
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(QString::fromUtf8(r.out), NormalRun());
  }

  // The program takes no arguments, and Qt's own command-line options are
  // none of its business: the window opens as always.
  void commandLineChangesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile sheet(dir.filePath(QStringLiteral("magenta.qss")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("* { background-color: magenta; }\n");
    sheet.close();
    const ChildResult r =
        RunChild({"--child", "run", "button", "-stylesheet", sheet.fileName(), "-qwindowtitle",
                  "Fremd", "-reverse", "-style", "windows", "--anything"});
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(QString::fromUtf8(r.out), NormalRun());
  }

 private:
  // What a child started as the program prints, then closes.
  static QString NormalRun() {
    return QStringLiteral(
        "main form is fMain 1\n"
        "title Tetraeder, on the screen Tetraeder\n"
        "direction left to right, input field left to right\n"
        "style sheet none, magenta 0\n"
        "style fusion\n"
        "frame 567,309\n"
        "client 433x251\n"
        "focus e_eingabe\n"
        "selected 0\n"
        "icon text startup_test\n"
        "application name startup_test\n"
        "initialised 1\n"
        "icon sizes 256 128 64 48 32 16\n"
        "closed\n"
        "terminated 1\n"
        "atexit\n");
  }

 private Q_SLOTS:
  void noDisplayEndsAsAFailedStart() {
    const ChildResult r = RunChild({}, QStringLiteral(TETRAEDER_PROGRAM), WithoutDisplay());
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, kExitCodeStartupFailure);
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith("tetraeder: cannot start: no display available"), r.err.constData());
    QVERIFY(r.out.isEmpty());
  }

  // A display that is named but cannot be opened: Qt gives up with a fatal
  // error, which must not become an abort.
  void unusableDisplayEndsAsAFailedStart_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("named");
    int number = 4000 + static_cast<int>(QCoreApplication::applicationPid() % 1000);
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + QString::number(number))) {
      ++number;
    }
    const QString display = QStringLiteral(":") + QString::number(number);
    QTest::newRow("unreachable X display") << "DISPLAY" << display << display.toUtf8();
    QTest::newRow("unknown platform") << "QT_QPA_PLATFORM"
                                      << "nosuchplatform" << QByteArray("platform");
  }
  void unusableDisplayEndsAsAFailedStart() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QByteArray, named);
    QProcessEnvironment env = WithoutDisplay();
    env.insert(variable, value);
    const ChildResult r = RunChild({}, QStringLiteral(TETRAEDER_PROGRAM), env);
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, kExitCodeStartupFailure);
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith("tetraeder: cannot start: the display cannot be opened"),
             r.err.constData());
    QVERIFY2(r.err.contains(named), r.err.constData());
  }

  // Once the application is initialised, a failed start is no line on
  // stderr but the error dialog: OK ends it with the start-up failure
  // code, Cancel at once with the normal one.
  void failureAfterInitialisationShowsTheDialog_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("after");
    QTest::newRow("OK") << "ok" << kExitCodeStartupFailure << "atexit\n";
    QTest::newRow("Cancel") << "cancel" << kExitCodeNormal << "";
  }
  void failureAfterInitialisationShowsTheDialog() {
    QFETCH(QString, how);
    QFETCH(int, exitCode);
    QFETCH(QString, after);
    const ChildResult r = RunChild({"--child", "fail", how});
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(QString::fromUtf8(r.out),
             QStringLiteral("dialog startup_test\nthe form cannot be built.") + FixedLines() +
                 QStringLiteral("\n") + after);
    QVERIFY2(!r.err.contains("cannot start"), r.err.constData());
  }
};

TETRAEDER_UI_TEST_MAIN(StartupTest, Child)
#include "startup_test.moc"
