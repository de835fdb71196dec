#include "taskbar_preview.h"

#include <algorithm>
#include <cstdint>

#include "system_libraries.h"

namespace tetraeder {

namespace {

// DWM's functions while DWM composes the desktop, else nullptr.
const DwmFunctions* ComposingDwm() {
  // Asked anew at each call, because composition can be switched on or off while the program runs.
  const DwmFunctions* dwm = Dwm();
  BOOL composed = FALSE;
  if (!dwm || FAILED(dwm->DwmIsCompositionEnabled(&composed)) || !composed) return nullptr;
  return dwm;
}

SIZE WindowSize(HWND window) {
  RECT frame{};
  // A size of zero makes CaptureWindow give up and ThumbnailSize answer 1 x 1.
  if (!GetWindowRect(window, &frame)) return SIZE{0, 0};
  return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

// A memory device context with `bitmap` selected, for one scope.
class MemoryDc {
 public:
  explicit MemoryDc(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)) {
    if (dc_) old_ = SelectObject(dc_, bitmap);
  }
  ~MemoryDc() {
    if (!dc_) return;
    // The old bitmap goes back first: a bitmap still selected into a device context cannot be
    // deleted, and the caller deletes its own after this scope.
    SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ old_ = nullptr;
};

// Where `window`'s frame is on the screen; for a minimized window, where
// it comes back to when it is restored.
RECT RestoredFrame(HWND window) {
  RECT frame{};
  if (!IsIconic(window)) {
    GetWindowRect(window, &frame);
    return frame;
  }
  // Minimized, the window stands at (-32000, -32000); where it comes back
  // to is its placement's normal position, which counts from the top left
  // of the primary monitor's work area (not from the screen's) for a
  // top-level window that is no tool window.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (!GetWindowPlacement(window, &placement)) return frame;
  frame = placement.rcNormalPosition;
  if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
      OffsetRect(&frame, monitor.rcWork.left - monitor.rcMonitor.left,
                 monitor.rcWork.top - monitor.rcMonitor.top);
    }
  }
  return frame;
}

}  // namespace

SIZE ThumbnailSize(SIZE source, SIZE largest) {
  if (source.cx <= 0 || source.cy <= 0) return SIZE{1, 1};
  // A 400 x 300 window in a 200 x 100 place: width 200 gives height 150, which is too high, so the
  // height becomes 100 and the width 133. The products are taken in 64 bits so that they cannot
  // overflow, and adding half the divisor rounds to the nearest pixel.
  LONG width = std::min(source.cx, std::max<LONG>(largest.cx, 1));
  // The height that keeps the proportions at this width, rounded; where it
  // does not fit, the height is the limit and the width follows.
  LONG height =
      static_cast<LONG>((static_cast<std::int64_t>(source.cy) * width + source.cx / 2) / source.cx);
  const LONG highest = std::min(source.cy, std::max<LONG>(largest.cy, 1));
  if (height > highest) {
    height = highest;
    width = static_cast<LONG>((static_cast<std::int64_t>(source.cx) * height + source.cy / 2) /
                              source.cy);
  }
  return SIZE{std::max<LONG>(width, 1), std::max<LONG>(height, 1)};
}

SIZE RequestedThumbnailSize(LPARAM lParam) { return SIZE{HIWORD(lParam), LOWORD(lParam)}; }

HBITMAP ScaledOpaqueBitmap(HDC source, SIZE sourceSize, SIZE size) {
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return nullptr;
  bool drawn = false;
  {
    const MemoryDc target(bitmap);
    if (target.Get()) {
      // HALFTONE averages the pixels that go into one, so text stays
      // readable when the window is made smaller.
      SetStretchBltMode(target.Get(), HALFTONE);
      // Windows requires the brush origin to be set again after HALFTONE is chosen, or the brush
      // may be misaligned.
      SetBrushOrgEx(target.Get(), 0, 0, nullptr);
      drawn = StretchBlt(target.Get(), 0, 0, size.cx, size.cy, source, 0, 0, sourceSize.cx,
                         sourceSize.cy, SRCCOPY) != FALSE;
    }
  }
  // The device context is gone by now, so the bitmap is free to be deleted.
  if (!drawn) {
    DeleteObject(bitmap);
    return nullptr;
  }
  // GDI may still hold drawing calls in its batch; they must be finished before the pixels are
  // touched directly.
  GdiFlush();
  auto* pixel = static_cast<std::uint32_t*>(bits);
  // Rows of 32-bit pixels have no padding, so the bitmap can be walked as one array.
  const auto count = static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy);
  for (std::size_t i = 0; i < count; ++i) pixel[i] |= 0xFF000000u;
  return bitmap;
}

namespace {

// A bitmap of `size` that `window` has drawn itself into (PrintWindow with
// `flags`), scaled to `scaled`; nullptr when it cannot be taken.
HBITMAP Capture(HWND window, SIZE size, UINT flags, SIZE scaled) {
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(screen, size.cx, size.cy);
  ReleaseDC(nullptr, screen);
  if (!picture) return nullptr;
  HBITMAP result = nullptr;
  {
    const MemoryDc dc(picture);
    if (dc.Get() && PrintWindow(window, dc.Get(), flags)) {
      result = ScaledOpaqueBitmap(dc.Get(), size, scaled);
    }
  }
  DeleteObject(picture);
  return result;
}

SIZE ClientSize(HWND window) {
  RECT client{};
  if (!GetClientRect(window, &client)) return SIZE{0, 0};
  return SIZE{client.right, client.bottom};
}

}  // namespace

HBITMAP CaptureWindow(HWND window, SIZE size) {
  return Capture(window, WindowSize(window), 0, size);
}

HBITMAP CaptureClientArea(HWND window) {
  const SIZE size = ClientSize(window);
  return Capture(window, size, PW_CLIENTONLY, size);
}

void TaskbarPreview::Enable() const {
  const DwmFunctions* dwm = ComposingDwm();
  if (!dwm) return;
  const BOOL on = TRUE;
  dwm->DwmSetWindowAttribute(host_, DWMWA_FORCE_ICONIC_REPRESENTATION, &on, sizeof(on));
  dwm->DwmSetWindowAttribute(host_, DWMWA_HAS_ICONIC_BITMAP, &on, sizeof(on));
}

void TaskbarPreview::SendThumbnail(HWND pictured, LPARAM lParam) const {
  const DwmFunctions* dwm = ComposingDwm();
  if (!dwm || !pictured) return;
  if (HBITMAP picture = CaptureWindow(
          pictured, ThumbnailSize(WindowSize(pictured), RequestedThumbnailSize(lParam)))) {
    dwm->DwmSetIconicThumbnail(host_, picture, 0);
    // The bitmap stays ours after the call to DWM, so it is deleted whether or not DWM accepted
    // it.
    DeleteObject(picture);
  }
}

void TaskbarPreview::SendLivePreview(HWND pictured) const {
  const DwmFunctions* dwm = ComposingDwm();
  // A minimized main window has no client area to show (the program
  // minimizes the application's window instead, which hides the main
  // window and leaves its place as it was).
  if (!dwm || !pictured || IsIconic(pictured)) return;
  // DWM takes no bitmap larger than the client area of the window that
  // the host stands for: the picture is the main window's client area, at
  // its full size, where it is on the screen, counted from the host's
  // frame where the host comes back to (it stands far off the screen while
  // minimized); DWM draws a frame around it.
  POINT client{0, 0};
  if (!ClientToScreen(pictured, &client)) return;
  const RECT host = RestoredFrame(host_);
  if (HBITMAP picture = CaptureClientArea(pictured)) {
    POINT offset{client.x - host.left, client.y - host.top};
    dwm->DwmSetIconicLivePreviewBitmap(host_, picture, &offset, DWM_SIT_DISPLAYFRAME);
    DeleteObject(picture);
  }
}

void TaskbarPreview::Invalidate() const {
  // Does nothing while DWM is not composing, so callers need not check first.
  if (const DwmFunctions* dwm = ComposingDwm()) dwm->DwmInvalidateIconicBitmaps(host_);
}

}  // namespace tetraeder
