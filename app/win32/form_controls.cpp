/*
 * Turns the shared form table into child windows and fonts and chooses the controls' colours. The
 * outer frame is worked out from the wanted client size and then moved onto a monitor's work area.
 * Controls are created in table order, and labels and fields are then resized by measuring with
 * the font they were given. The control id ties a window to its table entry, which is how the
 * colour lookup finds the entry again. A FormFonts object must outlive the controls, since
 * WM_SETFONT hands over only a handle.
 */
#include "form_controls.h"

#include <commctrl.h>

#include <string>

#include "encoding/encoding.h"
#include "errors/exceptions.h"

namespace tetraeder {

namespace {

constexpr COLORREF kYellow =
    RGB(kResultFieldColor.red, kResultFieldColor.green, kResultFieldColor.blue);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A window's text as the label shows it: its extent in its font.
SIZE TextExtent(HWND control, HFONT font, const std::wstring& text) {
  SIZE size{0, 0};
  HDC dc = GetDC(control);
  // A DC from GetDC does not carry the font set by WM_SETFONT, so without this the text would be
  // measured in the system font. The old font goes back before the release, so that the DC no
  // longer holds ours.
  HGDIOBJ old = SelectObject(dc, font);
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size;
}

int TextHeight(HWND control, HFONT font) {
  TEXTMETRICW metrics{};
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, font);
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return metrics.tmHeight;
}

}  // namespace

const wchar_t* ControlClassName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kLabel:
      return WC_STATICW;
    case ControlKind::kField:
      return WC_EDITW;
    case ControlKind::kButton:
    case ControlKind::kCloseButton:
      return WC_BUTTONW;
  }
  return WC_STATICW;
}

DWORD ControlStyle(ControlKind kind) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  switch (kind) {
    case ControlKind::kLabel:
      // Only the text, one line, no focus.
      return kChild | SS_LEFTNOWORDWRAP;
    case ControlKind::kField:
      // Single line, scrolling with its text; the selection shows only
      // while the field has the focus.
      return kChild | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
    case ControlKind::kButton:
      return kChild | WS_TABSTOP | BS_PUSHBUTTON;
    case ControlKind::kCloseButton:
      // Drawn by the window: glyph and caption centred together.
      return kChild | WS_TABSTOP | BS_OWNERDRAW;
  }
  return kChild;
}

DWORD ControlExStyle(ControlKind kind) {
  return kind == ControlKind::kField ? WS_EX_CLIENTEDGE : 0;
}

// With a text height of 13 and an edge of 2 this gives 13 + 4 + 4 = 21 pixels.
int AutoSizedFieldHeight(int textHeight, int edge) { return textHeight + 2 * edge + 2 * 2; }

LOGFONTW ControlLogFont() {
  LOGFONTW font{};
  // A negative height asks for the character height, without internal
  // leading.
  font.lfHeight = -kControlFontPixelHeight;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DRAFT_QUALITY;
  font.lfPitchAndFamily = VARIABLE_PITCH | FF_DONTCARE;
  // Copies at most LF_FACESIZE - 1 characters and always ends the name with a null, so a longer
  // name is cut rather than written past the array.
  lstrcpynW(font.lfFaceName, Utf8ToWide(kControlFontFace).c_str(), LF_FACESIZE);
  return font;
}

HFONT CreateMessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return nullptr;
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

FormFonts::FormFonts() {
  const LOGFONTW control = ControlLogFont();
  control_ = CreateFontIndirectW(&control);
  window_ = CreateMessageFont();
  if (!control_) throw Exception("cannot create the control font");
  // The message font is optional: a stock font takes its place, while a missing control font ends
  // the construction with an exception.
  if (!window_) window_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

FormFonts::~FormFonts() {
  DeleteObject(control_);
  // The stock font belongs to the system, so only a font created here is deleted.
  if (window_ != GetStockObject(DEFAULT_GUI_FONT)) DeleteObject(window_);
}

RECT PlaceOnWorkArea(const RECT& frame, const RECT& work) {
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  // The placement rule takes left, top, width and height, not two corners: a frame of {100, 50,
  // 500, 350} goes in as {100, 50, 400, 300}.
  const ScreenPoint place =
      PlaceFrameOnArea({frame.left, frame.top, width, height},
                       {work.left, work.top, work.right - work.left, work.bottom - work.top});
  return RECT{place.x, place.y, place.x + width, place.y + height};
}

RECT FrameForClient(int left, int top, int clientWidth, int clientHeight, DWORD style,
                    DWORD exStyle) {
  RECT rect{0, 0, clientWidth, clientHeight};
  // The rectangle grows outwards from the client area, so its left and top turn negative and only
  // its differences are of use. With 8 pixel borders and 31 pixels on top, a 400 x 300 client
  // becomes {-8, -31, 408, 308}, a frame of 416 x 339. FALSE means that the window has no menu
  // bar.
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  return RECT{left, top, left + (rect.right - rect.left), top + (rect.bottom - rect.top)};
}

RECT WorkAreaNear(const RECT& frame) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  HMONITOR monitor = MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST);
  if (monitor && GetMonitorInfoW(monitor, &info)) return info.rcWork;
  // Without monitor information the primary monitor's work area serves instead.
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

RECT FormFrame() {
  const RECT wanted = FrameForClient(kFormLeft, kFormTop, kFormClientWidth, kFormClientHeight,
                                     kFormStyle, kFormExStyle);
  return PlaceOnWorkArea(wanted, WorkAreaNear(wanted));
}

std::array<HWND, kFormControlCount> CreateFormControls(HWND parent, HINSTANCE instance,
                                                       const FormFonts& fonts) {
  std::array<HWND, kFormControlCount> controls{};
  for (std::size_t i = 0; i < kFormControls.size(); ++i) {
    const FormControl& entry = kFormControls[i];
    const std::wstring text = Utf8ToWide(entry.text);
    HWND control = CreateWindowExW(
        ControlExStyle(entry.kind), ControlClassName(entry.kind), text.c_str(),
        ControlStyle(entry.kind), entry.left, entry.top, entry.width, entry.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)), instance, nullptr);
    if (!control) {
      throw Exception("cannot create the control " + std::string(entry.name));
    }
    HFONT font = fonts.Get(entry.font);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (entry.kind == ControlKind::kLabel) {
      // The size in the table is only provisional for a label; the measured text replaces both
      // width and height.
      const SIZE size = TextExtent(control, font, text);
      SetWindowPos(control, nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (entry.kind == ControlKind::kField) {
      // No length limit (the edit control's own default is about 32,000
      // characters).
      SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
      // Only the height follows the font; the width stays as the table has it.
      const int height =
          AutoSizedFieldHeight(TextHeight(control, font), GetSystemMetrics(SM_CYEDGE));
      SetWindowPos(control, nullptr, 0, 0, entry.width, height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    controls[i] = control;
  }
  // A screen reader names a field after the nearest label before it in
  // z-order (GW_HWNDPREV), which is creation order: each field goes right
  // after its own label, so that e_vol is not named after Label5 created
  // after Label3. The tab order is the form's own and stays as it is.
  for (const FieldLabel& pair : kFieldLabels) {
    // The second argument is the window to insert behind, so SWP_NOZORDER must not be added here.
    // Both lookups are dereferenced unchecked: every id in kFieldLabels has to be in
    // kFormControls.
    SetWindowPos(controls[*ControlIndexOf(pair.fieldId)], controls[*ControlIndexOf(pair.labelId)],
                 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
  }
  return controls;
}

HBRUSH FormControlColor(HWND control, HDC dc) {
  const auto index = ControlIndexOf(GetDlgCtrlID(control));
  if (!index) return nullptr;
  const FormControl& entry = kFormControls[*index];
  if (entry.yellow) {
    // Created once and shared by all yellow fields, so that repainting does not create a brush
    // each time; whoever receives it must not delete it.
    static HBRUSH yellow = CreateSolidBrush(kYellow);
    SetTextColor(dc, kBlack);
    // The background colour fills the cells behind the characters and the brush the rest of the
    // field, so both need the same yellow.
    SetBkColor(dc, kYellow);
    return yellow;
  }
  if (entry.kind == ControlKind::kLabel) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    return GetSysColorBrush(COLOR_BTNFACE);
  }
  return nullptr;
}

}  // namespace tetraeder
