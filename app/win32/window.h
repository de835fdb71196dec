#ifndef TETRAEDER_APP_WIN32_WINDOW_H
#define TETRAEDER_APP_WIN32_WINDOW_H

// The base of the program's own windows (the application's window and the
// main window): one window procedure for every window class of the program,
// which hands each message to the object attached to the window. The object
// is attached in WM_NCCREATE, before any other message of the window, and
// detached in WM_NCDESTROY, its last one. Every message after the window's
// creation is handled inside GuardedCall, so an error that escapes a
// handler is reported and the message counts as handled; an error during
// WM_NCCREATE or WM_CREATE fails the creation and goes to the code that
// creates the window (CreateAttached). Besides, what the program's
// top-level windows share: the application icon of their window class, and
// the hand-on of a change of the system colours to their controls.

#include <windows.h>

#include <exception>
#include <string_view>

namespace tetraeder {

// The application icon MAINICON in the system's large (`small` false) or
// small icon size, taken from the entry of the icon group that fits best;
// nullptr when the program file has none. Shared: never destroyed.
HICON ApplicationIcon(HINSTANCE instance, bool small);

// WM_SYSCOLORCHANGE of the top-level window `window`, after a change of
// the system colours while the program runs (a colour scheme or a
// high-contrast theme chosen in the settings): Windows sends the message to
// top-level windows only, and the common controls keep colours of their own
// and take the new ones only when their top-level window hands the message
// on. So the message goes to each of its child windows, then the whole
// window is painted again in the new colours.
void ForwardSystemColorChange(HWND window);

class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return window_; }

  // Registers the window class `className` with the program's window
  // procedure, the application icon (MAINICON) in the system's large and
  // small sizes, the arrow cursor and `background`. Throws the program's
  // Exception when Windows refuses.
  static void RegisterWindowClass(HINSTANCE instance, const wchar_t* className, HBRUSH background);

 protected:
  Window() = default;
  // Destroys the window if it still exists, without handing it to the
  // object any more.
  virtual ~Window();

  // Creates the window of class `className` with this object attached.
  // Throws the error that ended the window's creation in its handling of
  // WM_NCCREATE or WM_CREATE, or the program's Exception "cannot create " +
  // what when Windows refuses it.
  void CreateAttached(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style,
                      const RECT& frame, HWND owner, HINSTANCE instance, std::string_view what);

  // The window's own handling of a message; DefWindowProcW for the rest.
  virtual LRESULT HandleMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) = 0;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;

  HWND window_ = nullptr;
  // The error that ended the window's creation, until CreateAttached throws
  // it.
  std::exception_ptr creationError_;
};

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_WINDOW_H
