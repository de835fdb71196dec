// The real window with one megabyte pasted into its input field, on Qt's
// offscreen platform: how long the paste takes, how long from the click on
// "Berechne" until the error dialog shows, and how long after OK until the
// user has replaced the text and computed again. The window tests check
// what happens; this program measures how long it takes. Every figure is
// wall-clock time of the program's own thread, in milliseconds.

#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QtTest>
#include <memory>

#include "application.h"
#include "measures/measures.h"
#include "qt_test_support.h"

namespace {

using namespace tetraeder;
using namespace tetraeder::test;

constexpr int kIterations = 5;

const QString& Megabyte() {
  static const QString text = QString::fromUtf8(MegabyteOfNoNumber());
  return text;
}

// The input field holds the megabyte, as a paste with Ctrl+A, Ctrl+V leaves it.
void PasteMegabyte(TfMain* w) {
  QGuiApplication::clipboard()->setText(Megabyte());
  QTest::mouseClick(ControlsOf(w).e_eingabe, Qt::LeftButton);
  Key(w, Qt::Key_A, Qt::ControlModifier);
  Key(w, Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::processEvents();
}

// Clicks "Berechne" and answers the dialog with Enter; the time from the
// click until the dialog showed, or a negative value when none came.
qint64 ComputeUntilDialogNs(TfMain* w) {
  QElapsedTimer clock;
  qint64 shownNs = -1;
  DialogWatch watch(
      [&](ErrorDialog* dialog) {
        shownNs = clock.nsecsElapsed();
        Key(dialog, Qt::Key_Return);
      },
      kHangGuardMs, 0);
  QPushButton* compute = ControlsOf(w).b_berechne;
  clock.start();
  QTest::mouseClick(compute, Qt::LeftButton);
  return shownNs;
}

void PasteIntoTheField(benchmark::State& state) {
  std::unique_ptr<TfMain> w(ShowMainWindow());
  const WindowControls form = ControlsOf(w.get());
  for (auto _ : state) {
    state.PauseTiming();
    form.e_eingabe->setText(QStringLiteral("0"));
    state.ResumeTiming();
    PasteMegabyte(w.get());
  }
  if (form.e_eingabe->text() != Megabyte()) state.SkipWithError("the paste did not arrive");
}

void ClickToDialog(benchmark::State& state) {
  std::unique_ptr<TfMain> w(ShowMainWindow());
  PasteMegabyte(w.get());
  for (auto _ : state) {
    const qint64 ns = ComputeUntilDialogNs(w.get());
    if (ns < 0) {
      state.SkipWithError("no error dialog");
      break;
    }
    state.SetIterationTime(static_cast<double>(ns) * 1e-9);
  }
}

// After OK: the event loop turns, the user clicks into the field (which
// selects the whole megabyte), types 7 and computes.
void BackToWorkAfterOk(benchmark::State& state) {
  std::unique_ptr<TfMain> w(ShowMainWindow());
  const WindowControls form = ControlsOf(w.get());
  for (auto _ : state) {
    state.PauseTiming();
    PasteMegabyte(w.get());
    const bool dialogShown = ComputeUntilDialogNs(w.get()) >= 0;
    state.ResumeTiming();
    bool looped = false;
    QTimer::singleShot(0, [&looped] { looped = true; });
    while (!looped) QCoreApplication::processEvents();
    QTest::mouseClick(form.e_eingabe, Qt::LeftButton);
    QTest::keyClick(w->windowHandle(), '7');
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!dialogShown || form.e_eingabe->text() != QStringLiteral("7")) {
      state.SkipWithError("the window did not get back to work");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SilencePlatformNoise();
  InitFloatEnvironment();
  Application app(argc, argv);
  app.Initialize();

  benchmark::RegisterBenchmark("Window/megabyte/paste", PasteIntoTheField)
      ->Iterations(kIterations)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Window/megabyte/click_to_dialog", ClickToDialog)
      ->Iterations(kIterations)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Window/megabyte/back_to_work_after_ok", BackToWorkAfterOk)
      ->Iterations(kIterations)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
