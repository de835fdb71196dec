// The window on small and dense screens. Its frame lies wholly on the
// available area of the screen at its designed place, and stays at that
// place (567,309) where the whole window fits there. At twice the pixel
// density the door glyph is drawn from its own 32 px drawing, never
// enlarged from the 16 px one.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "icons.h"
#include "placement.h"
#include "qt_test_support.h"
#include "startup.h"

using namespace tetraeder;
using namespace tetraeder::test;

namespace {

QString Rect(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether every opaque pixel of `glyph` appears unchanged somewhere in
// `drawn`: the glyph was painted there pixel for pixel, not scaled.
bool DrawnPixelForPixel(const QImage& drawn, const QImage& glyph) {
  for (int top = 0; top + glyph.height() <= drawn.height(); ++top) {
    for (int left = 0; left + glyph.width() <= drawn.width(); ++left) {
      bool same = true;
      for (int y = 0; same && y < glyph.height(); ++y) {
        for (int x = 0; same && x < glyph.width(); ++x) {
          const QRgb g = glyph.pixel(x, y);
          same = qAlpha(g) != 255 || drawn.pixel(left + x, top + y) == g;
        }
      }
      if (same) return true;
    }
  }
  return false;
}

// The real program, started as the program starts; reports where its
// window went and how the close button's glyph is drawn, then closes it.
int Child(int argc, char** argv, const QString&) {
  return RunProgram(argc, argv, [] {
    TfMain* w = Application::Instance()->MainForm();
    if (!QTest::qWaitForWindowExposed(w, kHangGuardMs)) Say(QStringLiteral("not exposed"));
    Say(QStringLiteral("frame ") + Rect(w->frameGeometry()));
    Say(QStringLiteral("area ") + Rect(w->screen()->availableGeometry()));
    QPushButton* button = ControlsOf(w).BitBtn1;
    const QPixmap glyph = button->icon().pixmap(button->iconSize(), button->devicePixelRatioF());
    Say(QStringLiteral("glyph %1x%2 device pixels, ratio %3")
            .arg(glyph.width())
            .arg(glyph.height())
            .arg(glyph.devicePixelRatio()));
    const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QStringList sources;
    if (DrawnPixelForPixel(drawn, RawPixelsImage(QStringLiteral(":/glyphs/btn_close.argb"), 16))) {
      sources << QStringLiteral("16 px");
    }
    if (DrawnPixelForPixel(drawn,
                           RawPixelsImage(QStringLiteral(":/glyphs/btn_close_32.argb"), 32))) {
      sources << QStringLiteral("32 px");
    }
    Say(QStringLiteral("drawn from ") + sources.join(QStringLiteral(" and ")));
    w->close();
  });
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir;

  // Starts the program with `env` and returns what it reported.
  static QStringList Run(QProcessEnvironment env, const QString& scale) {
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    if (!scale.isEmpty()) env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    const ChildResult r = RunChild({"--child", "run"}, {}, env);
    if (r.crashed || r.exitCode != 0) return {QStringLiteral("child failed: ") + r.err};
    return QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  // Starts the program on offscreen screens of the given geometries (device
  // pixels) at the given scale factor and returns what it reported.
  QStringList RunOffscreen(const QList<QRect>& screens, const QString& scale) {
    QJsonArray list;
    for (qsizetype i = 0; i < screens.size(); ++i) {
      const QRect& s = screens[i];
      list.append(QJsonObject{{"name", QStringLiteral("screen %1").arg(i)},
                              {"x", s.x()},
                              {"y", s.y()},
                              {"width", s.width()},
                              {"height", s.height()}});
    }
    const QString config = dir.filePath(QStringLiteral("screens-%1.json").arg(++runs));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return {QStringLiteral("cannot write ") + config};
    file.write(QJsonDocument(QJsonObject{{"screens", list}}).toJson());
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    return Run(env, scale);
  }

  // Starts the program on an X server of its own with one screen of the
  // given size and no window manager, so no frame. The server is started as
  // every test starts one (scripts/lib/session.py), which prints its display
  // once the server answers it.
  static QStringList RunOnXvfb(QSize screen, const QString& scale) {
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(TETRAEDER_SESSION_SCRIPT), "x-server", "--size",
                  QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height())});
    if (!server.waitForStarted(kHangGuardMs)) return {QStringLiteral("no X server started")};
    QByteArray display;
    while (!display.contains('\n') && server.waitForReadyRead(kHangGuardMs)) {
      display += server.readAllStandardOutput();
    }
    QStringList lines;
    if (display.startsWith(':') && display.contains('\n')) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display.trimmed()));
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
      env.remove(QStringLiteral("WAYLAND_DISPLAY"));
      env.remove(QStringLiteral("XAUTHORITY"));
      env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
      // What Qt's X11 platform keeps to the end is suppressed in
      // tests/support/lsan.supp by its constructor's name, which LeakSanitizer sees
      // only with the slow unwinder (Qt keeps no frame pointers).
      if (env.contains(QStringLiteral("ASAN_OPTIONS"))) {
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) +
                                                       QStringLiteral(":fast_unwind_on_malloc=0"));
      }
      lines = Run(env, scale);
    } else {
      lines = {QStringLiteral("the X server named no display")};
    }
    server.terminate();
    if (!server.waitForFinished(kHangGuardMs)) server.kill();
    return lines;
  }
  int runs = 0;

 private Q_SLOTS:
  void initTestCase() { QVERIFY(dir.isValid()); }

  // The placement rule on Qt's rectangles, for a frame of 437 x 255 at its
  // designed place (the rule's own cases: tests/app/form/form_test.cpp).
  void placement_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("fits") << QRect(0, 0, 1280, 1024) << QPoint(567, 309);
    QTest::newRow("800 x 500") << QRect(0, 0, 800, 500) << QPoint(363, 245);
    QTest::newRow("area starts right of the place") << QRect(600, 0, 1024, 768) << QPoint(600, 309);
  }
  void placement() {
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(FramePlacement(QRect(QPoint(567, 309), QSize(437, 255)), available), expected);
  }

  // The real window. The offscreen platform draws a frame of 2 device
  // pixels on each side (437 x 255 at scale 1, 435 x 253 logical pixels at
  // scale 2).
  void realWindow_data() {
    QTest::addColumn<bool>("xvfb");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QString>("source");
    const QString at1 = QStringLiteral("glyph 16x16 device pixels, ratio 1");
    const QString at2 = QStringLiteral("glyph 32x32 device pixels, ratio 2");
    QTest::newRow("1280 x 1024") << false << QList<QRect>{{0, 0, 1280, 1024}} << QString()
                                 << "567,309 437x255" << at1 << "16 px";
    QTest::newRow("800 x 600") << false << QList<QRect>{{0, 0, 800, 600}} << QString()
                               << "363,309 437x255" << at1 << "16 px";
    QTest::newRow("400 x 200") << false << QList<QRect>{{0, 0, 400, 200}} << QString()
                               << "0,0 437x255" << at1 << "16 px";
    QTest::newRow("1600 x 1000 at scale 1") << false << QList<QRect>{{0, 0, 1600, 1000}}
                                            << QString() << "567,309 437x255" << at1 << "16 px";
    QTest::newRow("1600 x 1000 at scale 2") << false << QList<QRect>{{0, 0, 1600, 1000}} << "2"
                                            << "365,247 435x253" << at2 << "32 px";
    QTest::newRow("2880 x 1800 at scale 2") << false << QList<QRect>{{0, 0, 2880, 1800}} << "2"
                                            << "567,309 435x253" << at2 << "32 px";
    // The place is on the left screen, and the window goes wholly onto it.
    QTest::newRow("two 800 x 600 side by side")
        << false << QList<QRect>{{0, 0, 800, 600}, {800, 0, 800, 600}} << QString()
        << "363,309 437x255" << at1 << "16 px";
    // The X11 platform, without a window manager and so without a frame.
    QTest::newRow("Xvfb 800 x 600") << true << QList<QRect>{{0, 0, 800, 600}} << QString()
                                    << "367,309 433x251" << at1 << "16 px";
    QTest::newRow("Xvfb 1600 x 1000 at scale 2") << true << QList<QRect>{{0, 0, 1600, 1000}} << "2"
                                                 << "367,249 433x251" << at2 << "32 px";
  }
  void realWindow() {
    QFETCH(bool, xvfb);
    QFETCH(QList<QRect>, screens);
    QFETCH(QString, scale);
    QFETCH(QString, frame);
    QFETCH(QString, glyph);
    QFETCH(QString, source);
    // Xvfb comes with the test tools (scripts/install_deps.sh test): its
    // absence fails these rows rather than passing them unrun.
    if (xvfb) {
      QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(),
               "Xvfb is not installed (scripts/install_deps.sh test installs it)");
    }
    const QStringList lines =
        xvfb ? RunOnXvfb(screens.front().size(), scale) : RunOffscreen(screens, scale);
    qInfo("%s", qPrintable(lines.join(QStringLiteral("; "))));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("frame ") + frame);
    QCOMPARE(lines[2], glyph);
    QCOMPARE(lines[3], QStringLiteral("drawn from ") + source);
  }
};

TETRAEDER_UI_TEST_MAIN(ScreenFitTest, Child)
#include "screen_fit_test.moc"
