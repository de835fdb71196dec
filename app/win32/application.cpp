#include "application.h"

#include "app/application_title.h"
#include "app/reporting/reporter.h"
#include "common_controls.h"
#include "encoding/encoding.h"
#include "error_dialog.h"
#include "main_window.h"
#include "message_loop.h"
#include "taskbar_preview.h"

namespace tetraeder {

namespace {

Application* instance = nullptr;

// Shows the application's window, and with it the taskbar entry.
constexpr UINT kShowTaskbarEntry = WM_APP + 1;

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

}  // namespace tetraeder
