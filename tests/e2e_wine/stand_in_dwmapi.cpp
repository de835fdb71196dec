// A stand-in for the system's dwmapi.dll, for the end-to-end test of the
// taskbar's pictures: Wine's desktop window manager composes nothing and
// never asks a window for its pictures, so the test puts this DLL into its
// own Wine prefix's system folder, tells Wine to prefer it to its own, and
// asks the program for the pictures itself (taskbar_requests.cpp). The
// stand-in says that it composes the desktop and records every call that
// hands it something (call_record.h): the window, its frame and client
// area at that moment, each bitmap's size and colour depth, the live
// preview's offset and the flags. The test checks the bitmaps against the
// limits that DWM documents (check_taskbar_record.py).

#include <windows.h>

#include <string>

#include "call_record.h"

namespace {

using call_record::ClassOf;
using call_record::Point;
using call_record::Record;
using call_record::Size;

// The window and where it is now, as Windows reports it.
std::string WindowFacts(HWND window) {
  RECT frame{};
  RECT client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  return "window=" + ClassOf(window) + " frame=" + Point(frame.left, frame.top) + " " +
         Size(frame.right - frame.left, frame.bottom - frame.top) +
         " client=" + Size(client.right, client.bottom) + (IsIconic(window) ? " minimized" : "") +
         (IsZoomed(window) ? " maximized" : "");
}

std::string BitmapFacts(HBITMAP bitmap) {
  BITMAP facts{};
  if (!bitmap || !GetObjectW(bitmap, sizeof(facts), &facts)) return "bitmap=none";
  const LONG height = facts.bmHeight < 0 ? -facts.bmHeight : facts.bmHeight;
  return "bitmap=" + Size(facts.bmWidth, height) + "x" + std::to_string(facts.bmBitsPixel);
}

}  // namespace

extern "C" {

__declspec(dllexport) HRESULT WINAPI DwmIsCompositionEnabled(BOOL* enabled) {
  if (!enabled) return E_INVALIDARG;
  *enabled = TRUE;
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size) {
  std::string line =
      "DwmSetWindowAttribute window=" + ClassOf(window) + " attribute=" + std::to_string(attribute);
  if (value && size == sizeof(BOOL))
    line += " value=" + std::to_string(*static_cast<const BOOL*>(value));
  Record(line);
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    DwmSetIconicThumbnail(HWND window, HBITMAP bitmap, DWORD flags) {
  Record("DwmSetIconicThumbnail " + WindowFacts(window) + " " + BitmapFacts(bitmap) +
         " flags=" + std::to_string(flags));
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    DwmSetIconicLivePreviewBitmap(HWND window, HBITMAP bitmap, POINT* offset, DWORD flags) {
  Record("DwmSetIconicLivePreviewBitmap " + WindowFacts(window) + " " + BitmapFacts(bitmap) +
         " offset=" + (offset ? Point(offset->x, offset->y) : std::string("none")) +
         " flags=" + std::to_string(flags));
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI DwmInvalidateIconicBitmaps(HWND window) {
  Record("DwmInvalidateIconicBitmaps window=" + ClassOf(window));
  return S_OK;
}

}  // extern "C"
