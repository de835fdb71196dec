// The reporter's decisions, with a stand-in for the window toolkit that
// records every dialog and every end of the program; and the glue between
// the toolkits and the reporter: ReportError hands an error to the running
// application's reporter and never throws, and GuardedCall runs a handler
// so that nothing escapes it.

#include "app/reporting/reporter.h"

#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "errors/exceptions.h"
#include "fake_report_host.h"

namespace tetraeder {
namespace {

static_assert(kExitCodeNormal == 0);
static_assert(kExitCodeStartupFailure == 217);

// What every dialog shows after the message.
const std::string kFixedLines =
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
    "Press Cancel to kill the program.";

using test::EndOf;
using FakeHost = test::FakeReportHost;

std::exception_ptr Error(const std::string& message) {
  return std::make_exception_ptr(EConvertError(message));
}

class ErrorReporterTest : public ::testing::Test {
 protected:
  FakeHost host;
  ErrorReporter reporter{host};
};

TEST_F(ErrorReporterTest, OkReturnsAndLeavesNothingBehind) {
  EXPECT_EQ(EndOf([&] { reporter.ReportError(Error("\"abc\" is an invalid float")); }),
            std::nullopt);
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].title, "app_test");
  EXPECT_EQ(host.dialogs[0].text, "\"abc\" is an invalid float." + kFixedLines);
  EXPECT_EQ(host.mouseModesCancelled, 1);
  EXPECT_FALSE(reporter.ReportInProgress());
  EXPECT_FALSE(reporter.ErrorDialogsOff());
  // The next error gets a dialog of its own, the same as the first.
  reporter.ReportError(Error("\"abc\" is an invalid float"));
  ASSERT_EQ(host.dialogs.size(), 2u);
  EXPECT_EQ(host.dialogs[1].text, host.dialogs[0].text);
}

TEST_F(ErrorReporterTest, InProgressWhileTheDialogIsOpen) {
  bool inProgress = false;
  host.whileOpen = [&] { inProgress = reporter.ReportInProgress(); };
  reporter.ReportError(Error("x"));
  EXPECT_TRUE(inProgress);
  EXPECT_FALSE(reporter.ReportInProgress());
}

// Every answer but OK, and a dialog that cannot be shown, end the program
// with the normal code and turn dialogs off for good.
TEST_F(ErrorReporterTest, CancelEndsTheProgramAndTurnsDialogsOff) {
  host.answer = DialogAnswer::kCancel;
  EXPECT_EQ(EndOf([&] { reporter.ReportError(Error("x")); }), kExitCodeNormal);
  EXPECT_TRUE(reporter.ErrorDialogsOff());
  host.answer = DialogAnswer::kOk;
  reporter.ShowErrorDialog("y");
  EXPECT_EQ(host.dialogs.size(), 1u);
}

TEST_F(ErrorReporterTest, ADialogThatCannotBeShownCountsAsCancel) {
  host.answer = std::nullopt;
  EXPECT_EQ(EndOf([&] { reporter.ReportError(Error("x")); }), kExitCodeNormal);
  EXPECT_TRUE(reporter.ErrorDialogsOff());
}

TEST_F(ErrorReporterTest, ASecondErrorDuringAReportEndsTheProgram) {
  host.whileOpen = [&] { reporter.ReportError(Error("second")); };
  EXPECT_EQ(EndOf([&] { reporter.ReportError(Error("first")); }), kExitCodeNormal);
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].text, "first." + kFixedLines);
}

TEST_F(ErrorReporterTest, TheSilentKindShowsNothing) {
  reporter.ReportError(std::make_exception_ptr(EAbort("silent")));
  EXPECT_TRUE(host.dialogs.empty());
  EXPECT_FALSE(reporter.ReportInProgress());
}

TEST_F(ErrorReporterTest, ForeignErrorsLeaveOneLineAndNoDialog) {
  struct Case {
    std::exception_ptr error;
    std::string line;
  };
  const Case cases[] = {
      {std::make_exception_ptr(std::runtime_error("boom\nsecond line")),
       "app_test: ignored an error that is not a program error: boom second line\n"},
      {std::make_exception_ptr(42),
       "app_test: ignored an error that is not a program error: an error object of unknown "
       "type\n"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    reporter.ReportError(c.error);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
  }
  EXPECT_TRUE(host.dialogs.empty());
  EXPECT_FALSE(reporter.ReportInProgress());
}

TEST_F(ErrorReporterTest, NoDialogBeforeInitialisationOrAfterTheEndWasRequested) {
  host.initialized = false;
  reporter.ReportError(Error("x"));
  host.initialized = true;
  host.endRequested = true;
  reporter.ReportError(Error("x"));
  EXPECT_TRUE(host.dialogs.empty());
  EXPECT_FALSE(reporter.ErrorDialogsOff());
}

// A start-up error: the dialog once the application is initialised, then
// the start-up failure code after OK and the normal one after Cancel;
// before that one line and the start-up failure code.
TEST_F(ErrorReporterTest, StartupErrors) {
  EXPECT_EQ(reporter.ReportStartupError(Error("no form")), kExitCodeStartupFailure);
  EXPECT_EQ(host.dialogs.size(), 1u);

  host.answer = DialogAnswer::kCancel;
  EXPECT_EQ(EndOf([&] { reporter.ReportStartupError(Error("no form")); }), kExitCodeNormal);
  EXPECT_EQ(host.dialogs.size(), 2u);

  FakeHost uninitialised;
  uninitialised.initialized = false;
  ErrorReporter early(uninitialised);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(early.ReportStartupError(Error("no form")), kExitCodeStartupFailure);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "app_test: cannot start: no form\n");
  EXPECT_TRUE(uninitialised.dialogs.empty());
}

TEST(StartupFailure, OneLineAndTheStartupFailureCode) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(StartupFailure("no display\r\navailable"), kExitCodeStartupFailure);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "app_test: cannot start: no display  available\n");
}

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
