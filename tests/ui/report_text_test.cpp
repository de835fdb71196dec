// The screen-free rules behind the error dialog and the start-up: the
// dialog's text and title, and the reasons a start fails.

#include <QtTest>
#include <map>
#include <string>

#include "app/application_title.h"
#include "app/display_check.h"
#include "app/error_text.h"
#include "app/platform_start_guard.h"

using namespace tetraeder;

namespace {
// The length is passed explicitly, so a NUL byte inside the text does not cut it short. Comparing
// raw bytes also keeps a wrong encoding visible, which a detour through QString could replace or
// hide.
QByteArray Bytes(const std::string& s) {
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}
std::string Str(const QByteArray& b) {
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}
}  // namespace

// Qt Test runs a private slot once for each row that the slot of the same name with the suffix
// _data adds. A column's name and type must match the QFETCH that reads it, or the test aborts at
// run time.
class ReportTextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void messageAsUtf8_data() {
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("expected");
    // The QByteArray wrapping is needed: a bare literal streamed into a row is stored as a
    // QString, which does not fit these columns.
    QTest::newRow("valid stays") << QByteArray("L\xC3\xA4nge") << QByteArray("L\xC3\xA4nge");
    QTest::newRow("latin-1 converted") << QByteArray("Gr\xFC\xDF") << QByteArray("Gr\xC3\xBC\xC3\x9F");
    // C3 A4 alone would be a valid UTF-8 character, but the FF after it makes the whole text
    // invalid. Each byte is then converted by itself: C3 to C3 83, A4 to C2 A4, FF to C3 BF.
    QTest::newRow("mixed reads all as latin-1")
        << QByteArray("\xC3\xA4\xFF") << QByteArray("\xC3\x83\xC2\xA4\xC3\xBF");
  }
  void messageAsUtf8() {
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, expected);
    QCOMPARE(Bytes(MessageAsUtf8(Str(raw))), expected);
  }

  void fullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("added") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("kept single") << "Already ends." << "Already ends.";
    QTest::newRow("empty stays empty") << "" << "";
    QTest::newRow("only a dot") << "." << ".";
    QTest::newRow("ellipsis untouched") << "wait..." << "wait...";
    // Only the very last character counts. Here it is a space, so the stop is added after it and
    // nothing is trimmed.
    QTest::newRow("trailing space gets one") << "abc " << "abc .";
    // The dot within the quotes is not at the end, so it does not count as the full stop.
    QTest::newRow("after a quote") << "\"1.\" is an invalid float" << "\"1.\" is an invalid float.";
  }
  void fullStop() {
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(WithFullStop(message.toStdString())), expected);
  }

  // The message is text, never a format: % sequences come out as typed.
  void dialogText_data() {
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::newRow("conversion") << QByteArray("\"abc\" is an invalid float")
                                << QByteArray("\"abc\" is an invalid float.");
    // Building the text with printf or QString::arg would consume or replace these sequences; the
    // expected line holds them unchanged.
    QTest::newRow("percent sequences") << QByteArray("\"%1%s%n%%d\" is an invalid float")
                                       << QByteArray("\"%1%s%n%%d\" is an invalid float.");
    // Conversion to UTF-8 and the added full stop both show in this one row: E4 becomes C3 A4, and
    // the dot follows "float".
    QTest::newRow("latin-1 message") << QByteArray("\"\xE4\" is an invalid float")
                                     << QByteArray("\"\xC3\xA4\" is an invalid float.");
    // Without a message no lone dot appears; the text begins directly with the line breaks before
    // the instructions.
    QTest::newRow("empty message") << QByteArray() << QByteArray();
  }
  void dialogText() {
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, firstLine);
    const QByteArray expected = firstLine +
                                "\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                                "Press Cancel to kill the program.";
    QCOMPARE(Bytes(ErrorDialogText(Str(raw))), expected);
  }

  void titleFromPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/tetraeder" << "tetraeder";
    QTest::newRow("one extension") << "/opt/t/tetraeder.exe" << "tetraeder";
    QTest::newRow("only the last extension") << "/tmp/mein.rechner.bin" << "mein.rechner";
    // The name is nothing but an extension, so the title comes out empty, the input for which
    // ErrorDialogTitle gives "Error".
    QTest::newRow("only an extension") << "/tmp/.exe" << "";
    // The extension is looked for in the file name only. Cutting at the last dot of the whole path
    // would leave "/home/a" here.
    QTest::newRow("dot in folder only") << "/home/a.b/rechner" << "rechner";
    QTest::newRow("no folder") << "Rechner.x" << "Rechner";
    QTest::newRow("trailing dot") << "/x/name." << "name";
  }
  void titleFromPath() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(TitleFromExecutablePath(path.toStdString())), title);
  }

  void dialogTitleFallsBackToError() {
    QCOMPARE(QString::fromStdString(ErrorDialogTitle("")), QStringLiteral("Error"));
    QCOMPARE(QString::fromStdString(ErrorDialogTitle("tetraeder")), QStringLiteral("tetraeder"));
  }

  // The expected title is the name of the test's own executable, so renaming the build target
  // breaks this test and the prefix expected in platformFailureLineNamesTheDisplay.
  void runningTitleIsThisBinary() {
    QCOMPARE(QString::fromStdString(ApplicationTitle()), QStringLiteral("report_text_test"));
  }

  void missingDisplay_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("missing");
    // "-" stands for a variable that is not set.
    QTest::newRow("nothing set") << "-" << "-" << "-" << true;
    // A variable that is set but empty counts like one that is not set.
    QTest::newRow("all empty") << "" << "" << "" << true;
    QTest::newRow("X display") << ":0" << "-" << "-" << false;
    QTest::newRow("wayland") << "-" << "wayland-0" << "-" << false;
    // A platform chosen by name is enough, even with neither display variable set.
    QTest::newRow("platform chosen") << "-" << "-" << "offscreen" << false;
  }
  void missingDisplay() {
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QFETCH(bool, missing);
    std::map<std::string, std::string> env;
    if (display != "-") env["DISPLAY"] = display.toStdString();
    if (wayland != "-") env["WAYLAND_DISPLAY"] = wayland.toStdString();
    if (platform != "-") env["QT_QPA_PLATFORM"] = platform.toStdString();
    // The lookup follows getenv: null for a variable that is not set, otherwise its text. The
    // returned pointers stay valid because env outlives the call and is not changed during it.
    const auto reason = MissingDisplayReason([&](const char* name) -> const char* {
      const auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    });
    QCOMPARE(reason.has_value(), missing);
    if (reason) {
      QVERIFY(reason->find("no display") != std::string::npos);
      QVERIFY(reason->find('\n') == std::string::npos);
    }
  }

  void platformFailureLineNamesTheDisplay() {
    const std::string fatal =
        "This application failed to start because no Qt platform plugin could be "
        "initialized.\nAvailable platform plugins are: xcb, offscreen.";
    // The warning that names the display stands between two others, so taking simply the first or
    // the last one would fail.
    const std::string line = PlatformStartGuard::FailureLine(
        fatal, {"QStandardPaths: XDG_RUNTIME_DIR not set", "could not connect to display :987",
                "Could not load the Qt platform plugin \"xcb\""});
    QCOMPARE(QString::fromStdString(line),
             QStringLiteral("report_text_test: cannot start: the display cannot be opened "
                            "(could not connect to display :987)"));
    // With no warnings to quote, the line falls back on the fatal message, whose own line break
    // must be gone so that the report stays on one line.
    const std::string withoutWarning = PlatformStartGuard::FailureLine(fatal, {});
    QVERIFY(withoutWarning.find('\n') == std::string::npos);
    QVERIFY(withoutWarning.find("failed to start") != std::string::npos);
  }
};

// The APPLESS main creates no application object, so these tests run without a display.
QTEST_APPLESS_MAIN(ReportTextTest)
#include "report_text_test.moc"
