#ifndef TETRAEDER_APP_WIN32_FORM_CONTROLS_H
#define TETRAEDER_APP_WIN32_FORM_CONTROLS_H

// The form's controls in the Windows API, built from the shared form facts
// (app/form/form.h): each kind's window class and styles, the two fonts, the
// controls themselves and their colours, and the frame's place on the work
// area. The main window and the start-up floor build their controls with
// this same code.

#include <windows.h>

#include <array>

#include "app/form/form.h"

namespace tetraeder {

// The main window's frame: resizable, with system menu, minimize and
// maximize boxes.
inline constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
inline constexpr DWORD kFormExStyle = 0;

// Window class, style and extended style of each kind of control.
const wchar_t* ControlClassName(ControlKind kind);
DWORD ControlStyle(ControlKind kind);
DWORD ControlExStyle(ControlKind kind);

// A field's automatic height for a font whose text height is `textHeight`
// (tmHeight): the text, the sunken border on both sides (`edge` pixels
// each) and two pixels of inner margin on both sides.
int AutoSizedFieldHeight(int textHeight, int edge);

// The two fonts of the form: the control font on labels and fields, the
// desktop's message font on the buttons.
class FormFonts {
 public:
  FormFonts();
  ~FormFonts();
  FormFonts(const FormFonts&) = delete;
  FormFonts& operator=(const FormFonts&) = delete;

  HFONT Get(FontKind kind) const { return kind == FontKind::kControlFont ? control_ : window_; }

 private:
  HFONT control_;
  HFONT window_;
};

// A new font of the desktop's message font (NONCLIENTMETRICS), the font of
// message boxes and task dialogs; nullptr when the desktop names none.
HFONT CreateMessageFont();

// The LOGFONT of the control font.
LOGFONTW ControlLogFont();

// The frame `frame` placed on the work area `work` by the placement rule of
// app/form/form.h (PlaceFrameOnArea), its size unchanged.
RECT PlaceOnWorkArea(const RECT& frame, const RECT& work);

// The outer frame of a window of style `style` / `exStyle` whose client
// area is `clientWidth` x `clientHeight` and whose frame's top left corner
// is at (left, top).
RECT FrameForClient(int left, int top, int clientWidth, int clientHeight, DWORD style,
                    DWORD exStyle);

// The work area of the monitor nearest to `frame`.
RECT WorkAreaNear(const RECT& frame);

// The main window's frame for its client area at its designed place, moved
// onto the work area of the monitor there.
RECT FormFrame();

// Creates the eleven controls as children of `parent`, in creation order,
// with their texts and fonts; labels take the size of their text, fields
// the height of their font; each field follows its label in z-order, where
// screen readers look for its name. Returns their handles in table order.
std::array<HWND, kFormControlCount> CreateFormControls(HWND parent, HINSTANCE instance,
                                                       const FormFonts& fonts);

// WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC for a control of the form: labels
// draw only their text on the window's face colour, the result fields are
// yellow with black text. Returns nullptr for a control it does not colour.
HBRUSH FormControlColor(HWND control, HDC dc);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_FORM_CONTROLS_H
