// The glue between the toolkits and the reporter: ReportError hands an
// error to the running application's reporter and never throws, and
// GuardedCall runs a handler so that nothing escapes it.

#include "app/reporting/report_error.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <type_traits>

#include "app/reporting/guarded_call.h"
#include "errors/exceptions.h"
#include "fake_report_host.h"

namespace tetraeder {
namespace {

using test::FakeReportHost;

const std::string kAbcDialogText =
    "\"abc\" is an invalid float.\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
    "Press Cancel to kill the program.";

TEST(ReportError, GoesToTheRunningApplicationsReporter) {
  FakeReportHost host;
  {
    ErrorReporter reporter(host);
    ASSERT_EQ(ErrorReporter::Current(), &reporter);
    ReportError(std::make_exception_ptr(EConvertError("\"abc\" is an invalid float")));
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].text, kAbcDialogText);
  }
  // Without an application object nothing can be shown: one line on stderr.
  EXPECT_EQ(ErrorReporter::Current(), nullptr);
  ::testing::internal::CaptureStderr();
  ReportError(std::make_exception_ptr(EConvertError("\"abc\" is an invalid float")));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "app_test: \"abc\" is an invalid float\n");
  EXPECT_EQ(host.dialogs.size(), 1u);
}

// The report itself can fail (no memory for the dialog's text, say). The
// error must not unwind into the toolkit's frames: the program ends at once
// with the normal exit code, as after a second error during a report.
// (WebAssembly has no processes to run a death test in.)
#if GTEST_HAS_DEATH_TEST
TEST(ReportErrorDeathTest, AReportThatFailsEndsTheProgramWithTheNormalCode) {
  static_assert(noexcept(ReportError(std::exception_ptr())));
  EXPECT_EXIT(
      {
        FakeReportHost host;
        host.onCancelMouseMode = [] { throw std::bad_alloc(); };
        ErrorReporter reporter(host);
        ReportError(std::make_exception_ptr(EConvertError("x")));
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "");
}
#endif

TEST(GuardedCall, ReportsWhatEscapesAndEndsTheDeliveryNormally) {
  FakeReportHost host;
  ErrorReporter reporter(host);
  static_assert(noexcept(GuardedCall([] {})));
  static_assert(noexcept(GuardedCall([] { return 1L; }, -1L)));

  bool ran = false;
  GuardedCall([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(host.dialogs.empty());

  GuardedCall([] { throw EConvertError("\"abc\" is an invalid float"); });
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].text, kAbcDialogText);

  // A window procedure's result: the handler's own, or the failure value.
  EXPECT_EQ(GuardedCall([] { return 7L; }, -1L), 7L);
  EXPECT_EQ(GuardedCall([]() -> long { throw EOverflow(); }, -1L), -1L);
  EXPECT_EQ(GuardedCall([]() -> long { throw EAbort("silent"); }), 0L);
  ASSERT_EQ(host.dialogs.size(), 2u);
  EXPECT_EQ(host.dialogs[1].text.substr(0, 25), "Floating point overflow.\r");
  // The reporter is free again after each report.
  EXPECT_FALSE(reporter.ReportInProgress());
}

}  // namespace
}  // namespace tetraeder
