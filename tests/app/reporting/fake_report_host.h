#ifndef TETRAEDER_TESTS_APP_FAKE_REPORT_HOST_H
#define TETRAEDER_TESTS_APP_FAKE_REPORT_HOST_H

// A stand-in for the window toolkit behind the error reporter: it records
// every dialog and every end of the program.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/reporting/reporter.h"

namespace tetraeder::test {

// EndProgram does not return: the stand-in unwinds with this instead.
struct Ended {
  int exitCode;
};

struct Dialog {
  std::string title, text;
};

class FakeReportHost : public ReportHost {
 public:
  bool initialized = true;
  bool endRequested = false;
  // What the user answers; nullopt: the dialog cannot be shown.
  std::optional<DialogAnswer> answer = DialogAnswer::kOk;
  // Runs while the dialog is open.
  std::function<void()> whileOpen;
  // Runs when the reporter cancels the mouse mode, its first call on a host.
  std::function<void()> onCancelMouseMode;

  std::vector<Dialog> dialogs;
  int mouseModesCancelled = 0;

  bool Initialized() const override { return initialized; }
  bool EndRequested() const override { return endRequested; }
  void CancelMouseMode() override {
    ++mouseModesCancelled;
    if (onCancelMouseMode) onCancelMouseMode();
  }
  DialogAnswer RunErrorDialog(const std::string& title, const std::string& text) override {
    dialogs.push_back({title, text});
    if (whileOpen) whileOpen();
    if (!answer) throw std::runtime_error("no dialog");
    return *answer;
  }
  [[noreturn]] void EndProgram(int exitCode) override { throw Ended{exitCode}; }
};

// The exit code the program ended with, or nullopt when `report` returned.
inline std::optional<int> EndOf(const std::function<void()>& report) {
  try {
    report();
  } catch (const Ended& ended) {
    return ended.exitCode;
  }
  return std::nullopt;
}

}  // namespace tetraeder::test

#endif  // TETRAEDER_TESTS_APP_FAKE_REPORT_HOST_H
