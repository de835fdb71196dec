/*
 * Ties a window handle to a C++ object for as long as both exist. CreateAttached passes the object
 * to CreateWindowExW, WindowProc stores it in the window's user data at WM_NCCREATE, and later
 * messages reach the object's HandleMessage through it. Whichever side ends first cuts the link:
 * the destructor clears the user data, WM_NCDESTROY also clears window_. The class must be
 * registered before a window of it is created.
 */
#include "window.h"

#include <string>
#include <utility>

#include "app/reporting/reporter.h"
#include "errors/exceptions.h"

namespace tetraeder {

HICON ApplicationIcon(HINSTANCE instance, bool small) {
  const int width = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  const int height = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
  // LR_SHARED leaves the icon to the system: callers must not destroy it.
  return static_cast<HICON>(
      LoadImageW(instance, L"MAINICON", IMAGE_ICON, width, height, LR_DEFAULTCOLOR | LR_SHARED));
}

void ForwardSystemColorChange(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
  }
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Window::RegisterWindowClass(HINSTANCE instance, const wchar_t* className, HBRUSH background) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = ApplicationIcon(instance, false);
  windowClass.hIconSm = ApplicationIcon(instance, true);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = className;
  if (!RegisterClassExW(&windowClass)) {
    throw Exception("cannot register a window class of the program");
  }
}

Window::~Window() {
  if (window_ && IsWindow(window_)) {
    // The derived object is gone already: the window's last messages go to
    // DefWindowProcW.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void Window::CreateAttached(DWORD exStyle, const wchar_t* className, const wchar_t* title,
                            DWORD style, const RECT& frame, HWND owner, HINSTANCE instance,
                            std::string_view what) {
  creationError_ = nullptr;
  // The frame holds edges, the call takes a size: left 100 and right 500 give a width of 400. The
  // result is not needed, since WindowProc sets window_ during the call.
  CreateWindowExW(exStyle, className, title, style, frame.left, frame.top, frame.right - frame.left,
                  frame.bottom - frame.top, owner, nullptr, instance, this);
  // Checked before window_, which a failed creation can leave null as well: the general message
  // would hide the real cause.
  if (creationError_) std::rethrow_exception(std::exchange(creationError_, nullptr));
  if (!window_) throw Exception("cannot create " + std::string(what));
}

LRESULT CALLBACK Window::WindowProc(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<Window*>(create->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, when no object is
  // attached yet.
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The window's last message: the object lets go of it.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // Keeps the destructor from destroying a window that is already gone.
    self->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  if (message == WM_NCCREATE || message == WM_CREATE) {
    // An error while the window is being created ends its creation (FALSE,
    // -1) and leaves CreateAttached as itself, once CreateWindowExW has
    // returned: it is the error of the code that creates the window, not
    // one of an event.
    try {
      return self->HandleMessage(window, message, wParam, lParam);
    } catch (...) {
      self->creationError_ = std::current_exception();
    }
    return message == WM_CREATE ? -1 : FALSE;
  }
  // An exception leaving this noexcept function would terminate the program.
  return GuardedCall([&] { return self->HandleMessage(window, message, wParam, lParam); });
}

}  // namespace tetraeder
