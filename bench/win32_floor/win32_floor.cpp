// The Windows start-up floor: the least a Windows API program needs to show
// the calculator's window. The same form facts (app/form/form.h) and the same
// code that builds the calculator's controls (app/win32/form_controls.h), the same
// place on the work area, the same fonts and yellow result fields, and the
// same manifest (common controls 6); nothing else: no number settings, no
// icon, no close glyph, no compute action, no keyboard rules, no error
// dialog, no application window. scripts/bench_startup_windows.sh compares
// tetraeder.exe against this program under Wine.

// commctrl.h needs the types of windows.h.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <string>

#include "encoding/encoding.h"
#include "form_controls.h"

namespace {

using namespace tetraeder;

constexpr const wchar_t* kFloorClass = L"TetraederFloor";

// The close button is drawn by its window (owner-drawn in the form table):
// here a plain push button face with its caption, no glyph.
void DrawPlainButton(const DRAWITEMSTRUCT& item) {
  RECT face = item.rcItem;
  UINT state = DFCS_BUTTONPUSH;
  if (item.itemState & ODS_SELECTED) state |= DFCS_PUSHED;
  DrawFrameControl(item.hDC, &face, DFC_BUTTON, state);
  wchar_t caption[32];
  GetWindowTextW(item.hwndItem, caption, 32);
  SetBkMode(item.hDC, TRANSPARENT);
  DrawTextW(item.hDC, caption, -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (item.itemState & ODS_FOCUS) {
    InflateRect(&face, -4, -4);
    DrawFocusRect(item.hDC, &face);
  }
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (HBRUSH brush =
              FormControlColor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_DRAWITEM:
      DrawPlainButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == kIdBitBtn1 && HIWORD(wParam) == BN_CLICKED) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = FloorProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kFloorClass;
  if (!RegisterClassExW(&windowClass)) return 1;

  const RECT frame = FormFrame();
  const std::wstring title = Utf8ToWide(kFormTitle);
  HWND window = CreateWindowExW(kFormExStyle, kFloorClass, title.c_str(), kFormStyle, frame.left,
                                frame.top, frame.right - frame.left, frame.bottom - frame.top,
                                nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  const FormFonts fonts;
  CreateFormControls(window, instance, fonts);

  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageW(window, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return 0;
}
