#ifndef TETRAEDER_APP_WIN32_FORM_CONTROLS_H
#define TETRAEDER_APP_WIN32_FORM_CONTROLS_H

// The calculator's form as data: the window's title, place and client size,
// and its eleven controls in creation order, each with its class, control
// id, text, place, size, font and colour. The main window and the start-up
// floor build their controls from this one table.

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>

namespace tetraeder {

inline constexpr const wchar_t* kFormTitle = L"Tetraeder";
// The outer frame's top left corner on the screen, and the client area.
inline constexpr int kFormLeft = 567;
inline constexpr int kFormTop = 309;
inline constexpr int kFormClientWidth = 433;
inline constexpr int kFormClientHeight = 251;
// The main window's frame: resizable, with system menu, minimize and
// maximize boxes.
inline constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
inline constexpr DWORD kFormExStyle = 0;

enum class ControlKind { kLabel, kField, kButton, kCloseButton };
enum class FontKind { kControlFont, kWindowFont };

struct FormControl {
  const char* name;
  int id;
  ControlKind kind;
  const wchar_t* text;
  int left, top, width, height;
  FontKind font;
  bool yellow;
  // Position in the tab order, -1 for a control that takes no focus.
  int tabOrder;
};

// Control ids: stable, for the window's own code and for tests that find a
// control by its id.
enum ControlId : int {
  kIdLabel1 = 101,
  kIdLabel2 = 102,
  kIdEingabe = 103,
  kIdLabel3 = 104,
  kIdLabel4 = 105,
  kIdLabel5 = 106,
  kIdVol = 107,
  kIdSeitenf = 108,
  kIdOberf = 109,
  kIdBerechne = 110,
  kIdBitBtn1 = 111,
};

inline constexpr std::size_t kFormControlCount = 11;
inline constexpr std::size_t kTabStopCount = 6;

// In creation order.
inline constexpr std::array<FormControl, kFormControlCount> kFormControls{{
    {"Label1", kIdLabel1, ControlKind::kLabel, L"Berechnungen am regelm\u00e4\u00dfigen Tetraeder",
     22, 7, 395, 24, FontKind::kControlFont, false, -1},
    {"Label2", kIdLabel2, ControlKind::kLabel, L"Eingabe der Kantenl\u00e4nge", 22, 68, 234, 24,
     FontKind::kControlFont, false, -1},
    {"e_eingabe", kIdEingabe, ControlKind::kField, L"0", 288, 64, 120, 32, FontKind::kControlFont,
     false, 0},
    {"Label3", kIdLabel3, ControlKind::kLabel, L"Volumen:", 25, 122, 84, 24, FontKind::kControlFont,
     false, -1},
    {"Label4", kIdLabel4, ControlKind::kLabel, L"Seitenfl\u00e4che:", 24, 162, 122, 24,
     FontKind::kControlFont, false, -1},
    {"Label5", kIdLabel5, ControlKind::kLabel, L"Oberfl\u00e4che:", 25, 202, 108, 24,
     FontKind::kControlFont, false, -1},
    {"e_vol", kIdVol, ControlKind::kField, L"0", 200, 114, 97, 32, FontKind::kControlFont, true, 1},
    {"e_seitenf", kIdSeitenf, ControlKind::kField, L"0", 200, 154, 97, 32, FontKind::kControlFont,
     true, 2},
    {"e_oberf", kIdOberf, ControlKind::kField, L"0", 200, 194, 97, 32, FontKind::kControlFont, true,
     3},
    {"b_berechne", kIdBerechne, ControlKind::kButton, L"Berechne", 329, 114, 79, 54,
     FontKind::kWindowFont, false, 4},
    {"BitBtn1", kIdBitBtn1, ControlKind::kCloseButton, L"&Close", 329, 175, 79, 52,
     FontKind::kWindowFont, false, 5},
}};

// The ids of the controls that take the focus, in tab order.
std::array<int, kTabStopCount> TabOrderIds();

// The control's entry in kFormControls, if `id` is one.
std::optional<std::size_t> ControlIndexOf(int id);

// Window class, style and extended style of each kind of control.
const wchar_t* ControlClassName(ControlKind kind);
DWORD ControlStyle(ControlKind kind);
DWORD ControlExStyle(ControlKind kind);

// A field's automatic height for a font whose text height is `textHeight`
// (tmHeight): the text, the sunken border on both sides (`edge` pixels
// each) and two pixels of inner margin on both sides.
int AutoSizedFieldHeight(int textHeight, int edge);

// The two fonts of the form: Arial with a character height of 21 pixels on
// labels and fields, the desktop's message font on the buttons.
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

// The LOGFONT of the control font.
LOGFONTW ControlLogFont();

// Creates the eleven controls as children of `parent`, in creation order,
// with their texts and fonts; labels take the size of their text, fields
// the height of their font. Returns their handles in table order.
std::array<HWND, kFormControlCount> CreateFormControls(HWND parent, HINSTANCE instance,
                                                       const FormFonts& fonts);

// WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC for a control of the form: labels
// draw only their text on the window's face colour, the result fields are
// yellow with black text. Returns nullptr for a control it does not colour.
HBRUSH FormControlColor(HWND control, HDC dc);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_FORM_CONTROLS_H
