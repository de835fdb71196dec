#ifndef TETRAEDER_APP_WIN32_APPLICATION_H
#define TETRAEDER_APP_WIN32_APPLICATION_H

#include <windows.h>

#include <memory>
#include <string>

#include "app/reporting/reporter.h"
#include "window.h"

namespace tetraeder {

class TfMain;

// The window class of the application's own top-level window.
inline constexpr const wchar_t* kApplicationWindowClass = L"TApplication";

// The application object: the application's own top-level window, of zero
// size and never seen, which owns the main window and carries the
// program's one taskbar entry (titled with the application title, showing
// MAINICON, with the main window's picture: taskbar_preview.h); the main
// window; the message loop; and the reporter that
// decides what becomes of an error caught around a message delivery.
class Application : public Window, private ReportHost {
 public:
  explicit Application(HINSTANCE instance);
  ~Application() override;

  // The running application object, or nullptr before it exists.
  static Application* Instance();

  ErrorReporter& Reporter() { return reporter_; }
  HINSTANCE Module() const { return instance_; }

  // Initialises the common controls, registers the window classes
  // and creates the application's window with the application title and
  // icon; then counts the application as initialised.
  void Initialize();
  bool Initialized() const override { return initialized_; }

  // Creates the main window, still hidden.
  TfMain* CreateMainForm();
  TfMain* MainForm() const { return mainForm_.get(); }

  // Shows the main window in its normal state, brings it to the front and
  // runs the message loop until Terminate; the application's window (the
  // taskbar entry) shows on the loop's first pass. Returns the exit code.
  int Run();

  // Requests the end of the program: the message loop ends once the
  // messages already posted have been handled.
  void Terminate();
  bool EndRequested() const override { return terminated_; }

 private:
  LRESULT HandleMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

  // What else the reporter needs from Windows.
  void CancelMouseMode() override;
  DialogAnswer RunErrorDialog(const std::string& title, const std::string& text) override;
  [[noreturn]] void EndProgram(int exitCode) override;

  HINSTANCE instance_;
  ErrorReporter reporter_{*this};
  bool initialized_ = false;
  bool terminated_ = false;
  std::unique_ptr<TfMain> mainForm_;
};

// The whole program in the Windows API: DLLs from the system folder only
// (system_libraries.h), the start-up sequence (app/startup.h) with the
// Windows steps, which create and run the application object, then the
// message loop until the window closes. Returns the exit code
// (app/reporting/reporter.h): the normal one at the normal end, the
// start-up failure code when the start fails.
int RunProgram(HINSTANCE instance);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_APPLICATION_H
