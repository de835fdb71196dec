// taskbar_requests: asks the running program for its taskbar pictures as
// the desktop window manager would, in each state its main window can be
// in, from a process of its own. Wine's DWM never asks, so the end-to-end
// test runs this beside the program, whose DWM is the stand-in
// (stand_in_dwmapi.cpp) that records what the program hands it.
//
// For each state the main window is put into it as a user would put it
// (the minimize and maximize boxes, the taskbar entry, dragging the frame
// to 700 x 400, a change of the system colours), and once it has settled,
// the record (call_record.h) gets the state with where the main window's
// client area is on the screen and where the application's window (which
// carries the taskbar entry) has its frame, then one
// WM_DWMSENDICONICTHUMBNAIL (200 x 120 at most) and one
// WM_DWMSENDICONICLIVEPREVIEWBITMAP to the application's window. While
// the application is minimized, the places are those it had before, where
// the window comes back. A state whose places change while it is asked is
// marked as moved and asked again. At the end the main window is closed.
//
// Exit status 0 when every state was asked for, 1 when the program's
// windows were not found or a state did not settle within a minute.

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "call_record.h"

namespace {

using call_record::Point;
using call_record::Record;
using call_record::Size;

struct Places {
  RECT picture;  // the main window's client area on the screen
  POINT host;    // the top left corner of the application window's frame
  bool minimized;
  bool operator==(const Places& o) const {
    return EqualRect(&picture, &o.picture) && host.x == o.host.x && host.y == o.host.y &&
           minimized == o.minimized;
  }
};

Places Look(HWND main, HWND host) {
  Places places{};
  GetClientRect(main, &places.picture);
  MapWindowPoints(main, nullptr, reinterpret_cast<POINT*>(&places.picture), 2);
  RECT frame{};
  GetWindowRect(host, &frame);
  places.host = POINT{frame.left, frame.top};
  places.minimized = IsIconic(host) || IsIconic(main);
  return places;
}

std::string Describe(const Places& p, const std::string& prefix) {
  return prefix + "picture=" + Point(p.picture.left, p.picture.top) + " " +
         Size(p.picture.right - p.picture.left, p.picture.bottom - p.picture.top) + " " + prefix +
         "host=" + Point(p.host.x, p.host.y);
}

// Until two looks a tenth of a second apart agree: the window manager may
// still be moving the window. A hang guard of a minute.
bool Settle(HWND main, HWND host, Places& places) {
  places = Look(main, host);
  for (int i = 0; i < 600; ++i) {
    Sleep(100);
    const Places now = Look(main, host);
    if (now == places) return true;
    places = now;
  }
  return false;
}

HWND WaitForWindow(const wchar_t* className) {
  for (int i = 0; i < 600; ++i) {
    if (HWND window = FindWindowW(className, nullptr)) return window;
    Sleep(100);
  }
  return nullptr;
}

}  // namespace

int main() {
  HWND main = WaitForWindow(L"TfMain");
  HWND host = WaitForWindow(L"TApplication");
  if (!main || !host || GetWindow(main, GW_OWNER) != host) {
    std::puts("taskbar_requests: the program's main and application windows were not found");
    return 1;
  }
  const int face = COLOR_BTNFACE;
  const COLORREF oldFace = GetSysColor(face);
  const COLORREF newFace = RGB(0, 0, 128);
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const std::vector<Step> steps = {
      {"shown", [] {}},
      {"maximized", [&] { SendMessageW(main, WM_SYSCOMMAND, SC_MAXIMIZE, 0); }},
      {"restored", [&] { SendMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0); }},
      {"minimized", [&] { SendMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
      {"restored-from-taskbar", [&] { SendMessageW(host, WM_SYSCOMMAND, SC_RESTORE, 0); }},
      {"resized-700x400",
       [&] {
         SetWindowPos(main, nullptr, 0, 0, 700, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
       }},
      {"system-colours", [&] { SetSysColors(1, &face, &newFace); }},
  };
  Places lastShown{};
  bool settled = true;
  for (const Step& step : steps) {
    Record(std::string("action ") + step.name);
    step.act();
    // Whatever the step sent or posted to the program's windows has been
    // handled once these come back.
    SendMessageW(main, WM_NULL, 0, 0);
    SendMessageW(host, WM_NULL, 0, 0);
    for (int attempt = 0;; ++attempt) {
      Places seen{};
      if (attempt == 10 || !Settle(main, host, seen)) {
        settled = false;
        break;
      }
      const Places expected = seen.minimized ? lastShown : seen;
      Record(std::string("state ") + step.name + " " + Describe(expected, "") + " " +
             Describe(seen, "seen-") + (seen.minimized ? " minimized" : ""));
      Record("request WM_DWMSENDICONICTHUMBNAIL 200x120");
      SendMessageW(host, WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(120, 200));
      Record("request WM_DWMSENDICONICLIVEPREVIEWBITMAP");
      SendMessageW(host, WM_DWMSENDICONICLIVEPREVIEWBITMAP, 0, 0);
      if (Look(main, host) == seen) {
        if (!seen.minimized) lastShown = seen;
        Record(std::string("end ") + step.name);
        break;
      }
      Record(std::string("moved ") + step.name);
    }
    if (!settled) {
      std::printf("taskbar_requests: the state %s did not settle\n", step.name);
      break;
    }
  }
  SetSysColors(1, &face, &oldFace);
  PostMessageW(main, WM_CLOSE, 0, 0);
  return settled ? 0 : 1;
}
