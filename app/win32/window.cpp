#include "app/win32/window.h"

#include <stdexcept>
#include <string>

#include "app/guarded_call.h"
#include "app/win32/application_icon.h"

namespace tetraeder {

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
    throw std::runtime_error("cannot register a window class of the program");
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
  CreateWindowExW(exStyle, className, title, style, frame.left, frame.top, frame.right - frame.left,
                  frame.bottom - frame.top, owner, nullptr, instance, this);
  if (!window_) throw std::runtime_error("cannot create " + std::string(what));
}

LRESULT CALLBACK Window::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<Window*>(create->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The window's last message: the object lets go of it.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  // A failed WM_CREATE ends the window's creation; a failed WM_NCCREATE
  // (FALSE) too.
  const LRESULT whenFailed = message == WM_CREATE ? -1 : 0;
  return GuardedCall([&] { return self->HandleMessage(window, message, wParam, lParam); },
                     whenFailed);
}

}  // namespace tetraeder
