// running_window_probe: the Windows program's own start (RunProgram, the
// same libraries and resources as tetraeder.exe), with a look from inside
// its process once the main window shows, chosen by the one argument:
//   field-names   each field's name as a screen reader finds it: through
//                 the accessibility object of the field's client area
//                 (AccessibleObjectFromWindow, OBJID_CLIENT, accName) where
//                 the system answers, and by Windows' documented rule, the
//                 text of the nearest static control before the field in
//                 z-order (GW_HWNDPREV);
//   system-colors the window face, the text and the fields' colours
//                 changed by SetSysColors while the program runs: every
//                 control gets WM_SYSCOLORCHANGE, and the window's pixels
//                 show the new colours at once (the result fields keep
//                 black on yellow); the old colours are set back;
//   taskbar-picture the picture the application's window hands the
//                 desktop window manager for the taskbar, the peek and
//                 Alt+Tab: taken of the main window (with its frame, and of
//                 the client area alone for the peek), it shows the
//                 window's own pixels, opaque, and fits the size asked for;
//   long-text-dialog the error dialog for a long text: every control in
//                 the desktop's message font, the text field created with
//                 both scroll bars, the buttons of one size, each large
//                 enough for its caption in that font, inside the dialog.
// A timer of the program's thread looks once the main window shows, prints
// what it saw, one finding a line, and closes the window. Exit status 0 when
// all of it held, 1 when something did not, 2 for a wrong argument; another
// status is the program's own.
// The program itself has no such switch; this is a test program of its own.

// The headers need the types of windows.h.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
// clang-format on

#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/form/form.h"
#include "application.h"
#include "encoding/encoding.h"
#include "long_text_dialog.h"
#include "main_window.h"
#include "system_libraries.h"
#include "taskbar_preview.h"

namespace {

using namespace tetraeder;

bool failed = false;
bool looked = false;
std::function<void(HWND)> look;

void Say(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// A finding: printed, and counted against the probe when it does not hold.
void Check(bool holds, const std::string& what) {
  Say((holds ? "ok: " : "NOT: ") + what);
  if (!holds) failed = true;
}

std::string Text(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return WideToUtf8(text);
}

std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return WideToUtf8(name);
}

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof(text), "%06X", static_cast<unsigned>(value));
  return text;
}

// --- field-names

// The label Windows names a field after: the nearest static control before
// it in z-order.
HWND LabelBefore(HWND field) {
  for (HWND w = GetWindow(field, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    if (SendMessageW(w, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) return w;
  }
  return nullptr;
}

void LookAtFieldNames(HWND main) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  for (const FieldLabel& pair : kFieldLabels) {
    const FormControl& field = FormControlOf(pair.fieldId);
    const std::string expected(FormControlOf(pair.labelId).text);
    HWND hwnd = GetDlgItem(main, pair.fieldId);
    const HWND label = LabelBefore(hwnd);
    const std::string byOrder = label ? Text(label) : "(none)";
    Check(byOrder == expected, std::string(field.name) + " GW_HWNDPREV: \"" + byOrder + "\"");

    // What a screen reader asks for; failing that, the standard object
    // that the system builds for a control that answers WM_GETOBJECT with
    // nothing of its own.
    IAccessible* accessible = nullptr;
    HRESULT found =
        AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&accessible));
    std::string how = "AccessibleObjectFromWindow";
    if (FAILED(found) || !accessible) {
      Say(std::string(field.name) + " AccessibleObjectFromWindow: HRESULT 0x" +
          Hex(static_cast<std::uint32_t>(found)));
      found = CreateStdAccessibleObject(hwnd, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&accessible));
      how = "CreateStdAccessibleObject";
    }
    if (FAILED(found) || !accessible) {
      Say(std::string(field.name) + " CreateStdAccessibleObject: HRESULT 0x" +
          Hex(static_cast<std::uint32_t>(found)));
      continue;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT named = accessible->get_accName(self, &name);
    if (named == S_OK && name) {
      const std::string text = WideToUtf8(std::wstring(name, SysStringLen(name)));
      Check(text == expected, std::string(field.name) + " accName (" + how + "): \"" + text + "\"");
    } else {
      Say(std::string(field.name) + " accName (" + how + "): no name (HRESULT 0x" +
          Hex(static_cast<std::uint32_t>(named)) + ")");
    }
    SysFreeString(name);
    accessible->Release();
  }
  CoUninitialize();
}

// --- the window's pixels

// A 32-bit bitmap of `size` whose first row is the top one.
BITMAPINFO TopDown32BitInfo(SIZE size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// The pixels of `size` at `origin` of `dc`, as 0xRRGGBB.
std::vector<std::uint32_t> Pixels(HDC dc, POINT origin, SIZE size) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.cx) * size.cy);
  BITMAPINFO info = TopDown32BitInfo(size);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, size.cx, size.cy, dc, origin.x, origin.y, SRCCOPY);
  GdiFlush();
  const auto* source = static_cast<const std::uint32_t*>(bits);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = source[i] & 0xFFFFFFu;
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
  return pixels;
}

// The colours found in a rectangle of the main window's client area.
std::set<std::uint32_t> Colours(HWND main, const RECT& area) {
  HDC dc = GetDC(main);
  const auto pixels =
      Pixels(dc, POINT{area.left, area.top}, SIZE{area.right - area.left, area.bottom - area.top});
  ReleaseDC(main, dc);
  return {pixels.begin(), pixels.end()};
}

std::uint32_t Rgb(COLORREF colour) {
  return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// A control's rectangle in the main window's client area, `inset` pixels
// inside its edges.
RECT ControlArea(HWND main, int id, int inset) {
  RECT area{};
  HWND control = GetDlgItem(main, id);
  GetWindowRect(control, &area);
  MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&area), 2);
  InflateRect(&area, -inset, -inset);
  return area;
}

// --- system-colors

std::set<HWND> toldOfColours;

LRESULT CALLBACK WatchColourChange(int code, WPARAM wParam, LPARAM lParam) noexcept {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_SYSCOLORCHANGE)
    toldOfColours.insert(message->hwnd);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void LookAtSystemColours(HWND main) {
  // A high-contrast look: cyan text on navy, fields dark green, a selection
  // in purple; no colour that the default look has.
  const int elements[] = {COLOR_BTNFACE, COLOR_WINDOW,    COLOR_WINDOWTEXT,
                          COLOR_BTNTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT};
  const COLORREF wanted[] = {RGB(0, 0, 128),   RGB(0, 96, 0),    RGB(0, 255, 255),
                             RGB(0, 255, 255), RGB(128, 0, 128), RGB(0, 255, 255)};
  constexpr int kCount = 6;
  COLORREF before[kCount];
  for (int i = 0; i < kCount; ++i) before[i] = GetSysColor(elements[i]);
  const std::uint32_t oldFace = Rgb(before[0]);
  const std::uint32_t oldWindow = Rgb(before[1]);

  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchColourChange, nullptr, GetCurrentThreadId());
  Check(hook != nullptr, "a hook watches WM_SYSCOLORCHANGE");
  Check(SetSysColors(kCount, elements, wanted) != FALSE,
        "SetSysColors: face 000080, window 006000, text 00FFFF");
  if (hook) UnhookWindowsHookEx(hook);
  // What the change left to paint is painted now.
  UpdateWindow(main);
  for (HWND c = GetWindow(main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) UpdateWindow(c);

  int told = 0;
  for (const FormControl& entry : kFormControls) {
    if (toldOfColours.count(GetDlgItem(main, entry.id))) ++told;
  }
  Check(toldOfColours.count(main) == 1, "the main window got WM_SYSCOLORCHANGE");
  Check(told == static_cast<int>(kFormControls.size()),
        "controls that got WM_SYSCOLORCHANGE: " + std::to_string(told) + " of " +
            std::to_string(kFormControls.size()));

  const std::uint32_t face = Rgb(wanted[0]);
  const std::uint32_t window = Rgb(wanted[1]);
  const std::uint32_t text = Rgb(wanted[2]);
  const std::uint32_t yellow = 0xFFFF00;
  const std::uint32_t black = 0x000000;
  // The face between the title and the input row: nothing but the face.
  const auto empty = Colours(main, RECT{8, 40, 180, 58});
  Check(empty == std::set<std::uint32_t>{face}, "the window's face is 000080 alone");
  for (const int id : {kIdLabel1, kIdLabel2, kIdLabel3, kIdLabel4, kIdLabel5}) {
    const auto label = Colours(main, ControlArea(main, id, 0));
    Check(label.count(face) && label.count(text) && !label.count(oldFace),
          std::string(FormControlOf(id).name) + ": 00FFFF text on 000080, none of the old face " +
              Hex(oldFace));
  }
  const auto input = Colours(main, ControlArea(main, kIdEingabe, 3));
  Check(input.count(window) && input.count(text) && !input.count(oldWindow),
        "e_eingabe: 00FFFF text on 006000, none of the old field colour " + Hex(oldWindow));
  for (const int id : {kIdVol, kIdSeitenf, kIdOberf}) {
    const auto result = Colours(main, ControlArea(main, id, 3));
    Check(
        result.count(yellow) && result.count(black) && !result.count(window) && !result.count(face),
        std::string(FormControlOf(id).name) + ": black on yellow as before");
  }
  SetSysColors(kCount, elements, before);
  Say("the old colours set back");
}

// --- taskbar-picture

// The pixels of `bitmap`, 0xAARRGGBB, and its size.
std::vector<std::uint32_t> BitmapPixels(HBITMAP bitmap, SIZE& size) {
  BITMAP facts{};
  GetObjectW(bitmap, sizeof(facts), &facts);
  size = SIZE{facts.bmWidth, facts.bmHeight};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.cx) * size.cy);
  BITMAPINFO info = TopDown32BitInfo(size);
  HDC dc = CreateCompatibleDC(nullptr);
  GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.cy), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteDC(dc);
  return pixels;
}

void LookAtTaskbarPicture(HWND main) {
  const DwmFunctions* dwm = Dwm();
  BOOL composed = FALSE;
  if (dwm) dwm->DwmIsCompositionEnabled(&composed);
  Say(std::string("dwmapi.dll from the system folder: ") + (dwm ? "loaded" : "not loaded") +
      ", composition " + (composed ? "on" : "off"));
  HWND host = GetWindow(main, GW_OWNER);
  Check(host == Application::Instance()->Handle(),
        "the main window's owner is the application's window");
  // DWM's requests, as DWM would send them: answered without harm whether
  // DWM composes or not.
  SendMessageW(host, WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(120, 200));
  SendMessageW(host, WM_DWMSENDICONICLIVEPREVIEWBITMAP, 0, 0);
  Check(IsWindow(main) && IsWindowVisible(main),
        "WM_DWMSENDICONICTHUMBNAIL and ...LIVEPREVIEWBITMAP answered");

  RECT frame{};
  GetWindowRect(main, &frame);
  const SIZE full{frame.right - frame.left, frame.bottom - frame.top};
  POINT client{0, 0};
  ClientToScreen(main, &client);
  RECT area{};
  GetClientRect(main, &area);
  const POINT offset{client.x - frame.left, client.y - frame.top};

  HBITMAP picture = CaptureWindow(main, full);
  Check(picture != nullptr, "a picture of the main window at full size");
  if (!picture) return;
  SIZE size{};
  const auto captured = BitmapPixels(picture, size);
  DeleteObject(picture);
  Check(size.cx == full.cx && size.cy == full.cy,
        "its size " + std::to_string(size.cx) + "x" + std::to_string(size.cy) + " is the window's");
  bool opaque = true;
  for (const std::uint32_t p : captured) opaque = opaque && (p >> 24) == 0xFF;
  Check(opaque, "every pixel of it is opaque");
  HDC dc = GetDC(main);
  const auto shown = Pixels(dc, POINT{0, 0}, SIZE{area.right, area.bottom});
  ReleaseDC(main, dc);
  auto capturedAt = [&](LONG x, LONG y) {
    return captured[static_cast<std::size_t>(y + offset.y) * size.cx + x + offset.x] & 0xFFFFFFu;
  };
  auto shownAt = [&](LONG x, LONG y) {
    return shown[static_cast<std::size_t>(y) * area.right + x];
  };
  // The window's own face, outside its controls, and each control apart.
  std::vector<RECT> controls;
  for (const FormControl& entry : kFormControls) controls.push_back(ControlArea(main, entry.id, 0));
  long faceDiffers = 0;
  std::vector<long> controlDiffers(controls.size(), 0);
  for (LONG y = 0; y < area.bottom; ++y) {
    for (LONG x = 0; x < area.right; ++x) {
      const bool same = capturedAt(x, y) == shownAt(x, y);
      bool inControl = false;
      for (std::size_t i = 0; i < controls.size(); ++i) {
        if (PtInRect(&controls[i], POINT{x, y})) {
          inControl = true;
          if (!same) ++controlDiffers[i];
        }
      }
      if (!inControl && !same) ++faceDiffers;
    }
  }
  Check(faceDiffers == 0, "its client area (" + std::to_string(area.right) + "x" +
                              std::to_string(area.bottom) + " at " + std::to_string(offset.x) +
                              "," + std::to_string(offset.y) +
                              ") outside the controls equals the window's pixels; pixels that "
                              "differ: " +
                              std::to_string(faceDiffers));
  std::string differing;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!controlDiffers[i]) continue;
    differing += ' ';
    differing += kFormControls[i].name;
  }
  // Wine's WM_PRINT draws no child windows (PRF_CHILDREN), so under Wine
  // its PrintWindow leaves the controls out; on Windows they are in it.
  const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  if (wine) {
    Say("under Wine, controls whose area differs in the picture:" +
        (differing.empty() ? std::string(" none") : differing));
  } else {
    Check(differing.empty(),
          "every control's area equals the window's pixels; differing:" + differing);
  }

  // The live preview's picture: the client area alone, at its size, the
  // same pixels.
  HBITMAP clientPicture = CaptureClientArea(main);
  Check(clientPicture != nullptr, "a picture of the main window's client area");
  if (!clientPicture) return;
  SIZE clientSize{};
  const auto inside = BitmapPixels(clientPicture, clientSize);
  DeleteObject(clientPicture);
  Check(clientSize.cx == area.right && clientSize.cy == area.bottom,
        "its size " + std::to_string(clientSize.cx) + "x" + std::to_string(clientSize.cy) +
            " is the client area's");
  if (clientSize.cx != area.right || clientSize.cy != area.bottom) return;
  long insideDiffers = 0;
  for (LONG y = 0; y < area.bottom; ++y) {
    for (LONG x = 0; x < area.right; ++x) {
      bool inControl = false;
      for (const RECT& control : controls) inControl = inControl || PtInRect(&control, POINT{x, y});
      const std::uint32_t pixel = inside[static_cast<std::size_t>(y) * area.right + x];
      if ((pixel >> 24) != 0xFF || (!inControl && (pixel & 0xFFFFFFu) != shownAt(x, y))) {
        ++insideDiffers;
      }
    }
  }
  Check(insideDiffers == 0,
        "it is opaque and outside the controls equals the window's pixels; pixels that differ: " +
            std::to_string(insideDiffers));

  const SIZE asked = RequestedThumbnailSize(MAKELPARAM(120, 200));
  const SIZE wanted = ThumbnailSize(full, asked);
  HBITMAP thumbnail = CaptureWindow(main, wanted);
  Check(thumbnail != nullptr, "a thumbnail of the main window");
  if (!thumbnail) return;
  const auto small = BitmapPixels(thumbnail, size);
  DeleteObject(thumbnail);
  Check(size.cx == wanted.cx && size.cy == wanted.cy && size.cx <= asked.cx && size.cy <= asked.cy,
        "the thumbnail is " + std::to_string(size.cx) + "x" + std::to_string(size.cy) +
            ", within the 200x120 asked for");
  bool yellow = false;
  opaque = true;
  for (const std::uint32_t p : small) {
    opaque = opaque && (p >> 24) == 0xFF;
    yellow = yellow || (p & 0xFFFFFFu) == 0xFFFF00u;
  }
  Check(opaque, "the thumbnail is opaque");
  // The face between the title and the input row, scaled down: still the
  // face's colour.
  const LONG tx = (offset.x + 90) * size.cx / full.cx;
  const LONG ty = (offset.y + 49) * size.cy / full.cy;
  const std::uint32_t faceThere = small[static_cast<std::size_t>(ty) * size.cx + tx] & 0xFFFFFFu;
  Check(faceThere == shownAt(90, 49),
        "the thumbnail shows the window's face " + Hex(faceThere) + " where the window has it");
  if (!wine) Check(yellow, "the thumbnail shows the yellow result fields");
}

// --- long-text-dialog

// The id of the dialog's text field.
constexpr UINT_PTR kTextId = 100;
HWND dialog = nullptr;
DWORD textStyleAtCreation = 0;

LRESULT CALLBACK WatchDialog(int code, WPARAM window, LPARAM data) noexcept {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTW& create = *reinterpret_cast<CBT_CREATEWNDW*>(data)->lpcs;
    if ((create.style & WS_CHILD) && reinterpret_cast<UINT_PTR>(create.hMenu) == kTextId) {
      textStyleAtCreation = static_cast<DWORD>(create.style);
    }
  } else if (code == HCBT_ACTIVATE && !dialog) {
    dialog = reinterpret_cast<HWND>(window);
  }
  return CallNextHookEx(nullptr, code, window, data);
}

void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR timer, DWORD) noexcept {
  if (!dialog || !IsWindowVisible(dialog)) return;
  KillTimer(nullptr, timer);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  const std::string face = WideToUtf8(metrics.lfMessageFont.lfFaceName);
  Say("the desktop's message font: " + face + " " + std::to_string(metrics.lfMessageFont.lfHeight));
  // The controls that show text: the text field, OK and Cancel.
  for (const int id : {static_cast<int>(kTextId), IDOK, IDCANCEL}) {
    HWND w = GetDlgItem(dialog, id);
    LOGFONTW font{};
    auto handle = reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0));
    const bool same = handle && GetObjectW(handle, sizeof(font), &font) &&
                      lstrcmpW(font.lfFaceName, metrics.lfMessageFont.lfFaceName) == 0 &&
                      font.lfHeight == metrics.lfMessageFont.lfHeight;
    Check(same, ClassOf(w) + " " + std::to_string(id) + " is in " +
                    (handle ? WideToUtf8(font.lfFaceName) + " " + std::to_string(font.lfHeight)
                            : std::string("no font")));
  }
  // Each button holds its caption as the button draws it, inside its 3-D
  // edge and its focus rectangle; both are of one size, inside the dialog.
  RECT client{};
  GetClientRect(dialog, &client);
  SIZE sizes[2] = {};
  int i = 0;
  for (const int id : {IDOK, IDCANCEL}) {
    HWND button = GetDlgItem(dialog, id);
    RECT place{};
    GetWindowRect(button, &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(button)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(
        GetWindowTextW(button, caption.data(), static_cast<int>(caption.size()))));
    HDC dc = GetDC(button);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(button, WM_GETFONT, 0, 0)));
    RECT extent{};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &extent,
              DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    const LONG width = place.right - place.left;
    const LONG height = place.bottom - place.top;
    const LONG insideX = 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
    const LONG insideY = 2 * (GetSystemMetrics(SM_CYEDGE) + 1);
    Check(width >= extent.right + insideX && height >= extent.bottom + insideY,
          "the button " + WideToUtf8(caption) + " of " + std::to_string(width) + " x " +
              std::to_string(height) + " holds its caption of " + std::to_string(extent.right) +
              " x " + std::to_string(extent.bottom) + " inside its edge and focus rectangle");
    Check(place.left >= client.left && place.top >= client.top && place.right <= client.right &&
              place.bottom <= client.bottom,
          "the button " + WideToUtf8(caption) + " lies inside the dialog's client area of " +
              std::to_string(client.right) + " x " + std::to_string(client.bottom));
    sizes[i++] = SIZE{width, height};
  }
  Check(sizes[0].cx == sizes[1].cx && sizes[0].cy == sizes[1].cy, "both buttons are of one size");
  Check((textStyleAtCreation & (WS_HSCROLL | WS_VSCROLL)) == (WS_HSCROLL | WS_VSCROLL),
        "the text field was created with both scroll bars");
  HWND text = GetDlgItem(dialog, 100);
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  const bool horizontal =
      GetScrollBarInfo(text, OBJID_HSCROLL, &bar) && !(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  bar = SCROLLBARINFO{};
  bar.cbSize = sizeof(bar);
  const bool vertical =
      GetScrollBarInfo(text, OBJID_VSCROLL, &bar) && !(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  Check(horizontal && vertical, "both scroll bars show");
  SendMessageW(dialog, WM_COMMAND, IDOK, 0);
}

void LookAtLongTextDialog(HWND main) {
  // Lines wider than three quarters of any work area, more of them than
  // half its height holds.
  std::wstring text;
  for (int line = 0; line < 400; ++line) {
    text += std::wstring(60, static_cast<wchar_t>(L'a' + line % 26)) + L" " +
            std::to_wstring(line) + L" " + std::wstring(60, L'W') + L"\r\n";
  }
  HHOOK hook = SetWindowsHookExW(WH_CBT, WatchDialog, nullptr, GetCurrentThreadId());
  SetTimer(nullptr, 0, 50, AnswerDialog);
  const DialogAnswer answer = ShowLongTextDialog(main, L"running_window_probe", text);
  if (hook) UnhookWindowsHookEx(hook);
  Check(dialog != nullptr && answer == DialogAnswer::kOk, "the dialog showed and OK answered it");
}

// Looks once the main window shows and has painted, then closes it.
void CALLBACK LookOnce(HWND, UINT, UINT_PTR timer, DWORD) noexcept {
  TfMain* form = fMain;
  if (!form || !IsWindowVisible(form->Handle()) || !Application::Instance() ||
      !IsWindowVisible(Application::Instance()->Handle())) {
    return;
  }
  KillTimer(nullptr, timer);
  HWND main = form->Handle();
  UpdateWindow(main);
  look(main);
  looked = true;
  PostMessageW(main, WM_CLOSE, 0, 0);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  const std::wstring_view what(commandLine);
  if (what == L"field-names") {
    look = LookAtFieldNames;
  } else if (what == L"system-colors") {
    look = LookAtSystemColours;
  } else if (what == L"taskbar-picture") {
    look = LookAtTaskbarPicture;
  } else if (what == L"long-text-dialog") {
    look = LookAtLongTextDialog;
  } else {
    return 2;
  }
  SetTimer(nullptr, 0, 100, LookOnce);
  const int code = RunProgram(instance);
  if (code != 0) return code;
  return looked && !failed ? 0 : 1;
}
