// The screen-free rules of the Qt start-up: the reasons a start fails.

#include <QtTest>
#include <map>
#include <string>

#include "platform_start_guard.h"
#include "startup.h"

using namespace tetraeder;

// Feeds the two functions that word a failed start with made-up environments and made-up Qt
// messages, so each reason can be checked without opening a display or starting the program.
class StartFailureTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void missingDisplay_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("missing");
    // "-" stands for a variable that is not set.
    QTest::newRow("nothing set") << "-"
                                 << "-"
                                 << "-" << true;
    // A variable that is set but empty counts the same as one that is not set.
    QTest::newRow("all empty") << ""
                               << ""
                               << "" << true;
    QTest::newRow("X display") << ":0"
                               << "-"
                               << "-" << false;
    QTest::newRow("wayland") << "-"
                             << "wayland-0"
                             << "-" << false;
    // A chosen platform is enough by itself, since one such as offscreen needs no display.
    QTest::newRow("platform chosen") << "-"
                                     << "-"
                                     << "offscreen" << false;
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
    // Stands in for getenv: null for an unset variable, otherwise a pointer into the map's own
    // string, which stays valid because env does not change during the call.
    const auto reason = MissingDisplayReason([&](const char* name) -> const char* {
      const auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    });
    QCOMPARE(reason.has_value(), missing);
    if (reason) {
      QVERIFY(reason->find("no display") != std::string::npos);
      // The reason has to fit on one line.
      QVERIFY(reason->find('\n') == std::string::npos);
    }
  }

  void platformFailureReasonNamesTheDisplay() {
    const std::string fatal =
        "This application failed to start because no Qt platform plugin could be "
        "initialized.\nAvailable platform plugins are: xcb, offscreen.";
    // Of the three warnings only the middle one tells why the display failed, so it alone must end
    // up in the brackets, and nothing of the fatal text.
    const std::string reason = PlatformStartGuard::FailureReason(
        fatal, {"QStandardPaths: XDG_RUNTIME_DIR not set", "could not connect to display :987",
                "Could not load the Qt platform plugin \"xcb\""});
    QCOMPARE(QString::fromStdString(reason),
             QStringLiteral("the display cannot be opened (could not connect to display :987)"));
    // With no warnings the reason falls back on the fatal text, which has a line break after
    // "initialized." that must not come through.
    const std::string withoutWarning = PlatformStartGuard::FailureReason(fatal, {});
    QVERIFY(withoutWarning.find('\n') == std::string::npos);
    QVERIFY(withoutWarning.find("failed to start") != std::string::npos);
  }
};

QTEST_APPLESS_MAIN(StartFailureTest)
#include "start_failure_test.moc"
