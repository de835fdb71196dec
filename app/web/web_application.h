#ifndef TETRAEDER_APP_WEB_WEB_APPLICATION_H
#define TETRAEDER_APP_WEB_WEB_APPLICATION_H

// The application object of the page: the start-up steps of the shared
// sequence (app/startup.h) and the reporter's host (app/reporting/reporter.h)
// done the browser's way, and the page's events handed to the shared code.
//
// The browser runs its own event loop, so Run shows the window and
// returns; and a page cannot wait for the user inside a call, so the error
// dialog opens and the call returns at once: while it is open the page's
// modal <dialog> keeps every other control from the user, OK closes it,
// and Cancel ends the program (ErrorDialogAnswered), as the reporter
// decides for any answer but OK.

#include <optional>
#include <string>
#include <string_view>

#include "app/form/form.h"
#include "app/reporting/reporter.h"
#include "app/startup.h"
#include "page.h"

namespace tetraeder::web {

class WebApplication final : public StartupSteps, public ReportHost {
 public:
  explicit WebApplication(Page page) : page_(page) {}
  WebApplication(const WebApplication&) = delete;
  WebApplication& operator=(const WebApplication&) = delete;

  // StartupSteps
  void CreateApplication() override;
  void InitializeApplication() override;
  bool ApplicationInitialized() const override { return initialized_; }
  void CreateMainForm() override;
  int Run() override;
  void ShowStartupFailure(std::string_view line) override;

  // ReportHost
  bool Initialized() const override { return initialized_; }
  bool EndRequested() const override { return endRequested_; }
  void CancelMouseMode() override;
  DialogAnswer RunErrorDialog(const std::string& title, const std::string& text) override;
  [[noreturn]] void EndProgram(int exitCode) override;

  // "Berechne": the three result texts for the page to write, or none when
  // an error was reported instead.
  std::optional<ResultTexts> b_berechneClick(const std::string& edgeText);
  // The close button: the program ends.
  [[noreturn]] void BitBtn1Click();
  // The user's answer in the error dialog.
  void ErrorDialogAnswered(bool ok);

 private:
  Page page_;
  std::optional<ErrorReporter> reporter_;
  bool initialized_ = false;
  bool endRequested_ = false;
};

}  // namespace tetraeder::web

#endif  // TETRAEDER_APP_WEB_WEB_APPLICATION_H
