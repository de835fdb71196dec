// The start-up sequence with a stand-in toolkit: the order of the steps,
// the environment the toolkit finds, and what becomes of an error at each
// step.

#include "app/startup.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/error_reporter.h"
#include "errors/exceptions.h"
#include "fake_report_host.h"
#include "numtext/numtext.h"
#include "support/scoped_format_settings.h"

namespace tetraeder {
namespace {

using test::EndOf;
using test::FakeReportHost;

enum class Step { kNone, kCreate, kInitialize, kForm };

class FakeToolkit : public StartupSteps {
 public:
  Step failAt = Step::kNone;
  std::optional<DialogAnswer> answer = DialogAnswer::kOk;

  std::vector<std::string> calls;
  std::vector<std::string> shownFailures;
  bool roundingWasToNearest = false;
  bool flagsWereClear = false;
  TFormatSettings settingsSeen{};

  void CreateApplication() override {
    calls.push_back("create");
    roundingWasToNearest = std::fegetround() == FE_TONEAREST;
    flagsWereClear = std::fetestexcept(FE_ALL_EXCEPT) == 0;
    settingsSeen = DefaultFormatSettings;
    if (failAt == Step::kCreate) throw std::runtime_error("no display");
    host.initialized = false;
    host.answer = answer;
    reporter.emplace(host);
  }
  void InitializeApplication() override {
    calls.push_back("initialize");
    if (failAt == Step::kInitialize) throw std::runtime_error("no window class");
    host.initialized = true;
  }
  bool ApplicationInitialized() const override { return reporter && host.initialized; }
  void CreateMainForm() override {
    calls.push_back("form");
    if (failAt == Step::kForm) throw EConvertError("no form");
  }
  int Run() override {
    calls.push_back("run");
    return 5;
  }
  void ShowStartupFailure(std::string_view line) override { shownFailures.emplace_back(line); }

  FakeReportHost host;
  std::optional<ErrorReporter> reporter;
};

struct StartupCase {
  const char* name;
  Step failAt;
  std::optional<DialogAnswer> answer;
  int exitCode;
  std::vector<std::string> calls;
  // The diagnostic line on stderr, also shown to the user; empty: none.
  std::string failureLine;
  // The error dialog's text; empty: no dialog.
  std::string dialogText;
};

const std::string kNoFormDialog =
    "no form.\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
    "Press Cancel to kill the program.";

class StartupTest : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupTest, StepsInOrderAndErrorsOnTheWay) {
  const StartupCase& c = GetParam();
  // Whatever the process held before: the sequence sets both.
  const test::ScopedFormatSettings sentinel(TFormatSettings{U'x', U'y'});
  std::fesetround(FE_UPWARD);
  std::feraiseexcept(FE_INEXACT);

  FakeToolkit toolkit;
  toolkit.failAt = c.failAt;
  toolkit.answer = c.answer;
  ::testing::internal::CaptureStderr();
  const std::optional<int> ended = EndOf([&] {
    const int exitCode = RunStartup(toolkit);
    throw test::Ended{exitCode};
  });
  const std::string stderrText = ::testing::internal::GetCapturedStderr();
  std::fesetround(FE_TONEAREST);

  EXPECT_EQ(ended, c.exitCode);
  EXPECT_EQ(toolkit.calls, c.calls);
  EXPECT_TRUE(toolkit.roundingWasToNearest);
  EXPECT_TRUE(toolkit.flagsWereClear);
  EXPECT_NE(toolkit.settingsSeen.DecimalSeparator, U'x');
  if (c.failureLine.empty()) {
    EXPECT_EQ(stderrText, "");
    EXPECT_TRUE(toolkit.shownFailures.empty());
  } else {
    EXPECT_EQ(stderrText, "app_test: " + c.failureLine + "\n");
    EXPECT_EQ(toolkit.shownFailures, std::vector<std::string>{c.failureLine});
  }
  if (c.dialogText.empty()) {
    EXPECT_TRUE(toolkit.host.dialogs.empty());
  } else {
    ASSERT_EQ(toolkit.host.dialogs.size(), 1u);
    EXPECT_EQ(toolkit.host.dialogs[0].text, c.dialogText);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Startup, StartupTest,
    ::testing::Values(StartupCase{"Runs",
                                  Step::kNone,
                                  DialogAnswer::kOk,
                                  5,
                                  {"create", "initialize", "form", "run"},
                                  "",
                                  ""},
                      // Before the application can report: one line, and the start-up
                      // failure code.
                      StartupCase{"NoApplication",
                                  Step::kCreate,
                                  DialogAnswer::kOk,
                                  217,
                                  {"create"},
                                  "cannot start: no display",
                                  ""},
                      StartupCase{"NotInitialised",
                                  Step::kInitialize,
                                  DialogAnswer::kOk,
                                  217,
                                  {"create", "initialize"},
                                  "cannot start: no window class",
                                  ""},
                      // Once it is initialised, the error dialog: OK ends the start with
                      // the start-up failure code, Cancel with the normal one.
                      StartupCase{"NoFormThenOk",
                                  Step::kForm,
                                  DialogAnswer::kOk,
                                  217,
                                  {"create", "initialize", "form"},
                                  "",
                                  kNoFormDialog},
                      StartupCase{"NoFormThenCancel",
                                  Step::kForm,
                                  DialogAnswer::kCancel,
                                  0,
                                  {"create", "initialize", "form"},
                                  "",
                                  kNoFormDialog}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tetraeder
