// The start-up sequence with a stand-in toolkit: the order of the steps,
// the environment the toolkit finds, and what becomes of an error at each
// step.

#include "app/startup.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/reporting/reporter.h"
#include "errors/exceptions.h"
#include "numtext/numtext.h"
#include "reporting/fake_report_host.h"
#include "support/scoped_format_settings.h"

namespace tetraeder {
namespace {

using test::EndOf;
using test::FakeReportHost;

// Names the step at which FakeToolkit throws. With kNone nothing throws, so the sequence goes on
// to Run.
enum class Step { kNone, kCreate, kInitialize, kForm };
// What the failing step throws: one of the program's own error kinds, the
// toolkit's kind of error, or the run-time's lack of memory.
enum class Failure { kProgramError, kToolkitError, kNoMemory };

// Every case leaves by an exception, so no break is needed. The message is dropped for kNoMemory,
// because std::bad_alloc carries its own text; that is why its row expects "std::bad_alloc." in
// the dialog and not "no form.".
[[noreturn]] void Throw(Failure failure, const char* message) {
  switch (failure) {
    case Failure::kProgramError:
      throw EConvertError(message);
    case Failure::kToolkitError:
      throw std::runtime_error(message);
    case Failure::kNoMemory:
      throw std::bad_alloc();
  }
  // Reached only for a value outside the enumerators. Returning from a [[noreturn]] function is
  // undefined behaviour, so this path has to throw as well.
  throw std::logic_error("unknown failure");
}

// Each step records its name before it can throw, so a failing step is still the last entry in
// calls. The failure settings have to be in place before RunStartup, since the steps read them as
// they run.
class FakeToolkit : public StartupSteps {
 public:
  Step failAt = Step::kNone;
  Failure failure = Failure::kToolkitError;
  std::optional<DialogAnswer> answer = DialogAnswer::kOk;

  std::vector<std::string> calls;
  std::vector<std::string> shownFailures;
  // Both start as false, so the test also fails if CreateApplication is never reached.
  bool roundingWasToNearest = false;
  bool flagsWereClear = false;
  TFormatSettings settingsSeen{};

  void CreateApplication() override {
    calls.push_back("create");
    // The environment is sampled in the first step and ahead of the possible throw, so the row
    // that fails in kCreate checks it too.
    roundingWasToNearest = std::fegetround() == FE_TONEAREST;
    flagsWereClear = std::fetestexcept(FE_ALL_EXCEPT) == 0;
    settingsSeen = DefaultFormatSettings;
    if (failAt == Step::kCreate) Throw(failure, "no display");
    // FakeReportHost starts out initialised. Without this reset, a failure in
    // InitializeApplication would look like one after initialisation, and ApplicationInitialized
    // would answer true too early.
    host.initialized = false;
    host.answer = answer;
    // Built only now, so that a failure in kCreate leaves no reporter behind. The reporter works
    // on the host member, which has to outlive it.
    reporter.emplace(host);
  }
  void InitializeApplication() override {
    calls.push_back("initialize");
    if (failAt == Step::kInitialize) Throw(failure, "no window class");
    host.initialized = true;
  }
  // The host flag alone is not enough: it is true by default until CreateApplication clears it, so
  // an empty reporter must also count as not initialised.
  bool ApplicationInitialized() const override { return reporter && host.initialized; }
  void CreateMainForm() override {
    calls.push_back("form");
    if (failAt == Step::kForm) Throw(failure, "no form");
  }
  int Run() override {
    calls.push_back("run");
    // Differs from the exit codes 0 and 217, so the "Runs" row shows that the result of Run comes
    // back through RunStartup unchanged.
    return 5;
  }
  void ShowStartupFailure(std::string_view line) override { shownFailures.emplace_back(line); }

  // Declared before the reporter: members are destroyed in reverse order, so the reporter goes
  // while its host still exists.
  FakeReportHost host;
  std::optional<ErrorReporter> reporter;
};

// One row of the table: failAt, failure and answer configure the toolkit, the remaining fields
// after the name are what the run must produce.
struct StartupCase {
  const char* name;
  Step failAt;
  Failure failure;
  std::optional<DialogAnswer> answer;
  int exitCode;
  std::vector<std::string> calls;
  // The diagnostic line on stderr, also shown to the user; empty: none.
  std::string failureLine;
  // The error dialog's text; empty: no dialog.
  std::string dialogText;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }

const std::string kFixedLines =
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
    "Press Cancel to kill the program.";
// Has to stay below kFixedLines: namespace-scope strings in one source file are initialised in the
// order of their definitions.
const std::string kNoFormDialog = "no form." + kFixedLines;

class StartupTest : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupTest, StepsInOrderAndErrorsOnTheWay) {
  const StartupCase& c = GetParam();
  // Whatever the process held before: the sequence sets both.
  const test::ScopedFormatSettings sentinel(TFormatSettings{U'x', U'y'});
  // Upward rounding, like the flag raised below, is the opposite of what CreateApplication looks
  // for, so its checks pass only if the sequence resets the state before the first step.
  std::fesetround(FE_UPWARD);
#ifdef FE_INEXACT  // WebAssembly keeps no exception flags
  std::feraiseexcept(FE_INEXACT);
#endif

  FakeToolkit toolkit;
  toolkit.failAt = c.failAt;
  toolkit.failure = c.failure;
  toolkit.answer = c.answer;
  ::testing::internal::CaptureStderr();
  // The sequence can end in two ways: RunStartup returns a code, or the host's EndProgram throws
  // Ended from inside it. Throwing Ended for a returned code brings both into one value: OK after
  // a failed form returns 217, while Cancel unwinds with 0.
  const std::optional<int> ended = EndOf([&] {
    const int exitCode = RunStartup(toolkit);
    throw test::Ended{exitCode};
  });
  const std::string stderrText = ::testing::internal::GetCapturedStderr();
  // The rounding mode belongs to the thread and would otherwise carry over into later tests.
  std::fesetround(FE_TONEAREST);

  EXPECT_EQ(ended, c.exitCode);
  EXPECT_EQ(toolkit.calls, c.calls);
  EXPECT_TRUE(toolkit.roundingWasToNearest);
  EXPECT_TRUE(toolkit.flagsWereClear);
  // Only checks that the sentinel is gone, without requiring a particular separator.
  EXPECT_NE(toolkit.settingsSeen.DecimalSeparator, U'x');
  if (c.failureLine.empty()) {
    EXPECT_EQ(stderrText, "");
    EXPECT_TRUE(toolkit.shownFailures.empty());
  } else {
    // The same line arrives in two forms: stderr has the program name in front and a line feed
    // behind, as in "app_test: cannot start: no display", while ShowStartupFailure gets the bare
    // text.
    EXPECT_EQ(stderrText, "app_test: " + c.failureLine + "\n");
    EXPECT_EQ(toolkit.shownFailures, std::vector<std::string>{c.failureLine});
  }
  if (c.dialogText.empty()) {
    EXPECT_TRUE(toolkit.host.dialogs.empty());
  } else {
    // ASSERT stops the test here if the count is wrong, since the next line indexes the first
    // dialog.
    ASSERT_EQ(toolkit.host.dialogs.size(), 1u);
    EXPECT_EQ(toolkit.host.dialogs[0].text, c.dialogText);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Startup, StartupTest,
    ::testing::Values(StartupCase{"Runs",
                                  Step::kNone,
                                  Failure::kToolkitError,
                                  DialogAnswer::kOk,
                                  5,
                                  {"create", "initialize", "form", "run"},
                                  "",
                                  ""},
                      // Before the application can report: one line, shown to the user as
                      // well, and the start-up failure code.
                      StartupCase{"NoApplication",
                                  Step::kCreate,
                                  Failure::kToolkitError,
                                  DialogAnswer::kOk,
                                  217,
                                  {"create"},
                                  "cannot start: no display",
                                  ""},
                      StartupCase{"NotInitialised",
                                  Step::kInitialize,
                                  Failure::kToolkitError,
                                  DialogAnswer::kOk,
                                  217,
                                  {"create", "initialize"},
                                  "cannot start: no window class",
                                  ""},
                      // Once it is initialised, the error dialog: OK ends the start with
                      // the start-up failure code, Cancel with the normal one.
                      StartupCase{"NoFormThenOk",
                                  Step::kForm,
                                  Failure::kProgramError,
                                  DialogAnswer::kOk,
                                  217,
                                  {"create", "initialize", "form"},
                                  "",
                                  kNoFormDialog},
                      StartupCase{"NoFormThenCancel",
                                  Step::kForm,
                                  Failure::kProgramError,
                                  DialogAnswer::kCancel,
                                  0,
                                  {"create", "initialize", "form"},
                                  "",
                                  kNoFormDialog},
                      // A failure of another kind than the program's own (the toolkit's,
                      // the run-time's) reaches the dialog as well, with its text.
                      StartupCase{"ToolkitFailureThenOk",
                                  Step::kForm,
                                  Failure::kToolkitError,
                                  DialogAnswer::kOk,
                                  217,
                                  {"create", "initialize", "form"},
                                  "",
                                  kNoFormDialog},
                      StartupCase{"ToolkitFailureThenCancel",
                                  Step::kForm,
                                  Failure::kToolkitError,
                                  DialogAnswer::kCancel,
                                  0,
                                  {"create", "initialize", "form"},
                                  "",
                                  kNoFormDialog},
                      StartupCase{"NoMemoryForTheForm",
                                  Step::kForm,
                                  Failure::kNoMemory,
                                  DialogAnswer::kOk,
                                  217,
                                  {"create", "initialize", "form"},
                                  "",
                                  "std::bad_alloc." + kFixedLines},
                      // A dialog that cannot be shown counts as Cancel.
                      StartupCase{"NoDialogForTheFailure",
                                  Step::kForm,
                                  Failure::kToolkitError,
                                  std::nullopt,
                                  0,
                                  {"create", "initialize", "form"},
                                  "",
                                  kNoFormDialog}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tetraeder
