#ifndef TETRAEDER_APP_WIN32_TASKBAR_PREVIEW_H
#define TETRAEDER_APP_WIN32_TASKBAR_PREVIEW_H

// The taskbar entry's picture. The entry belongs to the application's
// window, which is never seen; Windows takes the taskbar thumbnail, the
// peek (live preview) and the Alt+Tab tile from the window the entry
// belongs to, so they would show an empty picture. Where the desktop window
// manager (DWM) composes the desktop, the application's window therefore
// says that it supplies its own, iconic, pictures
// (DWMWA_FORCE_ICONIC_REPRESENTATION, DWMWA_HAS_ICONIC_BITMAP) and answers
// DWM's requests for them with a picture of the main window. Where DWM is
// off (Windows 7 with the basic or classic look), nothing of this is done
// and Windows draws the entry as before.

#include <windows.h>

namespace tetraeder {

// The size of the picture of a window of `source` size in a place of at
// most `largest`: the window's proportions, as large as fits but never
// larger than the window, at least one pixel each way.
SIZE ThumbnailSize(SIZE source, SIZE largest);

// The largest thumbnail that WM_DWMSENDICONICTHUMBNAIL asks for: its width
// in the high word of lParam, its height in the low word.
SIZE RequestedThumbnailSize(LPARAM lParam);

// A new 32-bit top-down bitmap of `size` with the `sourceSize` area at the
// top left of `source` scaled into it, opaque: DWM reads the fourth byte of
// each pixel as its alpha, which GDI leaves zero (transparent). The caller
// deletes it; nullptr when GDI refuses.
HBITMAP ScaledOpaqueBitmap(HDC source, SIZE sourceSize, SIZE size);

// A new bitmap of `window` with its frame, as the window draws itself into
// it now (PrintWindow), scaled to `size`; nullptr when it cannot be taken.
HBITMAP CaptureWindow(HWND window, SIZE size);

// A new bitmap of `window`'s client area at its size, as the window draws
// itself into it now; nullptr when it cannot be taken.
HBITMAP CaptureClientArea(HWND window);

// The pictures of the application's window `host`, taken of `pictured`.
class TaskbarPreview {
 public:
  explicit TaskbarPreview(HWND host) : host_(host) {}

  // Tells DWM that the host supplies its own pictures, if DWM composes the
  // desktop now. At the host's creation and on WM_DWMCOMPOSITIONCHANGED.
  void Enable() const;
  // WM_DWMSENDICONICTHUMBNAIL: the picture at the size asked for.
  void SendThumbnail(HWND pictured, LPARAM lParam) const;
  // WM_DWMSENDICONICLIVEPREVIEWBITMAP: the client area's picture at full
  // size, where it is on the screen (where it comes back to while the host
  // is minimized).
  void SendLivePreview(HWND pictured) const;
  // The main window looks different now (its text, size, state, colours or
  // theme): DWM asks for new pictures the next time it shows one.
  void Invalidate() const;

 private:
  HWND host_;
};

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_TASKBAR_PREVIEW_H
