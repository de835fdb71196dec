#include "application.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "app/application_title.h"
#include "app/reporting/dialog_text.h"
#include "app/reporting/reporter.h"
#include "app/startup.h"
#include "encoding/encoding.h"
#include "error_dialog.h"
#include "main_window.h"
#include "system_libraries.h"
#include "taskbar_preview.h"

namespace tetraeder {

namespace {

Application* instance = nullptr;

// Shows the application's window, and with it the taskbar entry.
constexpr UINT kShowTaskbarEntry = WM_APP + 1;

// One pass: false once WM_QUIT has arrived.
bool Pass() {
  MSG message{};
  const BOOL got = GetMessageW(&message, nullptr, 0, 0);
  if (got == 0) return false;
  if (got == -1) throw std::runtime_error("cannot take the next window message");
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

// Takes and dispatches the thread's messages until WM_QUIT, waiting without
// using the processor while none is pending. An error that escapes a pass
// of the loop goes to ReportError, and the loop goes on. (Errors inside a
// message's delivery are caught by the window procedures themselves.)
void RunMessageLoop() {
  // A pass that ended in a reported error counts as one that goes on.
  while (GuardedCall(Pass, true)) {
  }
}

// The Windows API's part of the start-up sequence.
class Win32Startup : public StartupSteps {
 public:
  explicit Win32Startup(HINSTANCE instance) : instance_(instance) {}

  void CreateApplication() override { app_ = std::make_unique<Application>(instance_); }
  void InitializeApplication() override { app_->Initialize(); }
  bool ApplicationInitialized() const override { return app_ && app_->Initialized(); }
  void CreateMainForm() override { app_->CreateMainForm(); }
  int Run() override { return app_->Run(); }

  // A windowed program has no console for the diagnostic line: the same
  // words in a plain message box, which Ctrl+C copies as the error
  // dialog's text is copied.
  void ShowStartupFailure(std::string_view line) override {
    const std::wstring title = Utf8ToWide(ErrorDialogTitle(ApplicationTitle()));
    const std::wstring text = Utf8ToWide(line);
    const CopyKeyForText copyKey(text);
    MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
  }

 private:
  HINSTANCE instance_;
  std::unique_ptr<Application> app_;
};

}  // namespace

Application::Application(HINSTANCE module) : instance_(module) { instance = this; }

Application::~Application() {
  // The main window goes before the application's own window.
  mainForm_.reset();
  if (HWND window = Handle()) DestroyWindow(window);
  if (instance == this) instance = nullptr;
}

Application* Application::Instance() { return instance; }

void Application::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  CommonControlsFunctions().InitCommonControlsEx(&controls);

  RegisterWindowClass(instance_, kApplicationWindowClass, nullptr);
  // The main window's face is the desktop's 3D-face colour.
  RegisterWindowClass(instance_, kMainWindowClass,
                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));

  // Zero size, so never seen; shown, so that it carries the taskbar entry.
  const std::wstring title = Utf8ToWide(ApplicationTitle());
  CreateAttached(WS_EX_APPWINDOW, kApplicationWindowClass, title.c_str(),
                 WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS,
                 RECT{0, 0, 0, 0}, nullptr, instance_, "the application's window");
  // The taskbar entry, the peek and Alt+Tab show the main window's picture.
  TaskbarPreview(Handle()).Enable();
  initialized_ = true;
}

TfMain* Application::CreateMainForm() {
  mainForm_ = std::make_unique<TfMain>(instance_, Handle());
  return mainForm_.get();
}

int Application::Run() {
  if (mainForm_) {
    // The main window first, then, on the message loop's first pass, the
    // application's window, which puts the program's entry on the taskbar:
    // nothing else stands between the start and the window on the screen.
    mainForm_->Show();
    PostMessageW(Handle(), kShowTaskbarEntry, 0, 0);
  }
  RunMessageLoop();
  return kExitCodeNormal;
}

void Application::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  PostQuitMessage(kExitCodeNormal);
}

LRESULT Application::HandleMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  HWND main = mainForm_ ? mainForm_->Handle() : nullptr;
  switch (uMsg) {
    case WM_ACTIVATE:
      // The taskbar entry activates this window; the activation belongs to
      // the main window, or to the dialog that it is waiting for.
      if (LOWORD(wParam) != WA_INACTIVE && main && IsWindowVisible(main)) {
        HWND target = GetLastActivePopup(main);
        if (target && IsWindowEnabled(target)) SetActiveWindow(target);
        return 0;
      }
      break;
    case kShowTaskbarEntry:
      ShowWindow(hwnd, SW_SHOWNOACTIVATE);
      return 0;
    case WM_CLOSE:
      // "Close window" on the taskbar entry closes the main window.
      if (main) PostMessageW(main, WM_CLOSE, 0, 0);
      return 0;
    case WM_DWMSENDICONICTHUMBNAIL:
      TaskbarPreview(hwnd).SendThumbnail(main, lParam);
      return 0;
    case WM_DWMSENDICONICLIVEPREVIEWBITMAP:
      TaskbarPreview(hwnd).SendLivePreview(main);
      return 0;
    case WM_DWMCOMPOSITIONCHANGED:
      TaskbarPreview(hwnd).Enable();
      break;
    case WM_SIZE:
      // Minimized or restored from the taskbar: the pictures are taken
      // anew.
      TaskbarPreview(hwnd).Invalidate();
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, uMsg, wParam, lParam);
}

void Application::CancelMouseMode() {
  if (HWND capture = GetCapture()) {
    SendMessageW(capture, WM_CANCELMODE, 0, 0);
    ReleaseCapture();
  }
}

DialogAnswer Application::RunErrorDialog(const std::string& title, const std::string& text) {
  return AskErrorDialog(Utf8ToWide(title), Utf8ToWide(text));
}

void Application::EndProgram(int exitCode) { EndProgramNow(exitCode); }

int RunProgram(HINSTANCE instance) {
  LoadDllsFromTheSystemFolderOnly();
  Win32Startup toolkit(instance);
  return RunStartup(toolkit);
}

}  // namespace tetraeder
