// dialog_order_probe: the error dialog as the program asks it
// (AskErrorDialog), owned by a window of the probe's own whose button has
// the focus, and answered OK by the probe as soon as it is active. A hook of
// the thread (WH_CBT) watches the order in which windows are activated and
// destroyed: after OK the owner is enabled and activated while the dialog
// still shows, so that neither Windows nor a window manager has a window to
// choose when the dialog goes; nothing else is activated; afterwards the
// focus is back on the button. (Wine's EndDialog enables the owner and
// activates it after hiding the dialog whatever the program did, so the
// owner's state once the dialog has gone would not tell.)
// Prints what it saw, one event a line; exit status 0 when all of it held.
// Under Wine, which gives the X focus of a window-managed window only by the
// window manager, this is the order as the program makes it, not the X
// side.

// commctrl.h needs the types of windows.h.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cstdio>
#include <string>

#include "app/reporting/reporter.h"
#include "error_dialog.h"
#include "system_libraries.h"

namespace {

constexpr UINT kAnswerOk = WM_APP + 1;

HWND owner = nullptr;
HWND button = nullptr;
HWND dialog = nullptr;
bool ownerBackWhileDialogShows = false;
bool ownerEnabledAtDestroy = false;
bool ownerActiveAtDestroy = false;
bool otherActivated = false;

void Say(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

LRESULT CALLBACK WatchOrder(int code, WPARAM window, LPARAM data) noexcept {
  const auto hwnd = reinterpret_cast<HWND>(window);
  if (code == HCBT_ACTIVATE) {
    if (hwnd == owner && dialog) {
      ownerBackWhileDialogShows = IsWindowVisible(dialog) && IsWindowEnabled(owner);
      Say(ownerBackWhileDialogShows ? "activated: the owner, enabled, while the dialog shows"
                                    : "activated: the owner, once the dialog is hidden");
    } else if (hwnd == owner) {
      Say("activated: the owner");
    } else if (GetWindow(hwnd, GW_OWNER) == owner && !dialog) {
      dialog = hwnd;
      Say("activated: the dialog");
      PostMessageW(owner, kAnswerOk, 0, 0);
    } else if (hwnd == dialog) {
      Say("activated: the dialog again");
    } else {
      otherActivated = true;
      Say("activated: another window");
    }
  } else if (code == HCBT_DESTROYWND && hwnd == dialog) {
    ownerEnabledAtDestroy = IsWindowEnabled(owner) != FALSE;
    ownerActiveAtDestroy = GetActiveWindow() == owner;
    Say(ownerEnabledAtDestroy ? "dialog destroyed: the owner is enabled"
                              : "dialog destroyed: the owner is disabled");
    Say(ownerActiveAtDestroy ? "dialog destroyed: the owner is active"
                             : "dialog destroyed: the owner is not active");
  }
  return CallNextHookEx(nullptr, code, window, data);
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == kAnswerOk && dialog) {
    // The task dialog's OK, as a click on it.
    SendMessageW(dialog, TDM_CLICK_BUTTON, IDOK, 0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace tetraeder;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  CommonControlsFunctions().InitCommonControlsEx(&controls);
  WNDCLASSW ownerClass{};
  ownerClass.lpfnWndProc = OwnerProc;
  ownerClass.hInstance = instance;
  ownerClass.lpszClassName = L"DialogOrderOwner";
  if (!RegisterClassW(&ownerClass)) return 3;
  owner = CreateWindowExW(0, L"DialogOrderOwner", L"Owner", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200,
                          nullptr, nullptr, instance, nullptr);
  button = CreateWindowExW(0, WC_BUTTONW, L"Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10,
                           100, 30, owner, nullptr, instance, nullptr);
  if (!owner || !button) return 3;
  ShowWindow(owner, SW_SHOWNORMAL);
  SetActiveWindow(owner);
  SetFocus(button);
  if (GetActiveWindow() != owner || GetFocus() != button) return 4;

  HHOOK hook = SetWindowsHookExW(WH_CBT, WatchOrder, nullptr, GetCurrentThreadId());
  if (!hook) return 3;
  const DialogAnswer answer = AskErrorDialog(L"dialog_order_probe", L"text");
  UnhookWindowsHookEx(hook);

  const bool ok = answer == DialogAnswer::kOk;
  const bool ownerActive = GetActiveWindow() == owner;
  const bool focusBack = GetFocus() == button;
  Say(ok ? "answer: OK" : "answer: not OK");
  Say(ownerActive ? "afterwards: the owner is active" : "afterwards: the owner is not active");
  Say(focusBack ? "afterwards: the focus is on the button" : "afterwards: the focus is elsewhere");
  DestroyWindow(owner);
  return ok && dialog && ownerBackWhileDialogShows && ownerEnabledAtDestroy &&
                 ownerActiveAtDestroy && !otherActivated && ownerActive && focusBack
             ? 0
             : 1;
}
