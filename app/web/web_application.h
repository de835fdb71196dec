#ifndef TETRAEDER_APP_WEB_WEB_APPLICATION_H
#define TETRAEDER_APP_WEB_WEB_APPLICATION_H

// The application object of the page: the start-up steps of the shared
// sequence (app/startup.h) and the reporter's host (app/reporting/reporter.h)
// done the browser's way, and the page's events handed to the shared code:
// the clicks to the window's actions, the keys, the focus and the pointer
// to the window's rules (app/form/key_rules.h).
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
#include "app/form/key_rules.h"
#include "app/reporting/reporter.h"
#include "app/startup.h"
#include "page.h"

namespace tetraeder::web {

// A key event of the page as the browser's KeyboardEvent reports it.
struct PageKeyEvent {
  // keyup, else keydown.
  bool up = false;
  // KeyboardEvent.key: the character for a key that types one ("c", "C",
  // " ", "ä"), else the key's name ("Enter", "ArrowLeft", "Shift").
  std::string_view key;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // The Command key of a Mac, the Windows key elsewhere.
  bool meta = false;
  bool repeat = false;
};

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

  // The page's key, focus and pointer events on the form's control
  // `controlId` (any other number: on none of them, as on the page's body),
  // decided by the window's rules. The answer names what the page does:
  // "default" (the browser's own handling and nothing else), "swallow"
  // (nothing), "select" (the field's whole text selected), "press" (the
  // control clicked) or "pressClose" (the close button clicked). For any
  // answer but "default" to a key event the browser's own handling of the
  // key is prevented.
  const char* KeyEvent(int controlId, const PageKeyEvent& event);
  // The control got the focus (`in`) or lost it; `byPointerPress`: the
  // focus came with a pointer's press.
  const char* FocusEvent(int controlId, bool in, bool byPointerPress);
  // A pointer's button came up after a press on the control, over it
  // (`inside`) or elsewhere; `primaryButton`: the left mouse button, a
  // touch or a pen's tip.
  const char* PointerUpEvent(int controlId, bool inside, bool primaryButton);

 private:
  Page page_;
  // The window's one set of rules; it remembers what its inputs left.
  KeyRules keyRules_;
  std::optional<ErrorReporter> reporter_;
  bool initialized_ = false;
  bool endRequested_ = false;
};

}  // namespace tetraeder::web

#endif  // TETRAEDER_APP_WEB_WEB_APPLICATION_H
