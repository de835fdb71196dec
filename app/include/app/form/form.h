#ifndef TETRAEDER_APP_FORM_FORM_H
#define TETRAEDER_APP_FORM_FORM_H

// The calculator's window as facts every window toolkit builds it from: the
// title, the frame's place, the client area's size, and the eleven controls
// in creation order, each with its name, kind, rectangle, text, font, colour
// and place in the tab order. Positions and sizes are pixels; a control's
// rectangle is relative to the client area's top left corner. The sizes
// stored for labels and fields are starting points: at run time a label
// takes the size of its text and a field the height of its font.
//
// Beside the facts, the two rules of the window that need no toolkit: where
// its frame goes on a screen too small for it (PlaceFrameOnArea), and the
// work of "Berechne" (ComputeResultTexts). The keyboard and focus rules are
// key_rules.h.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tetraeder {

inline constexpr std::string_view kFormTitle = "Tetraeder";
// The form's own name: the window's object name in Qt.
inline constexpr std::string_view kFormName = "TfMain";
// The outer frame's top left corner on the screen, and the client area.
inline constexpr int kFormLeft = 567;
inline constexpr int kFormTop = 309;
inline constexpr int kFormClientWidth = 433;
inline constexpr int kFormClientHeight = 251;

enum class ControlKind { kLabel, kField, kButton, kCloseButton };

// Labels and fields draw in the control font; the buttons in the window's
// font, the desktop's message font.
enum class FontKind { kControlFont, kWindowFont };

// The control font: Arial with a character height of 21 pixels (not
// counting internal leading), regular, upright.
inline constexpr std::string_view kControlFontFace = "Arial";
inline constexpr int kControlFontPixelHeight = 21;

// The result fields' background: pure yellow.
struct RgbColor {
  int red, green, blue;
};
inline constexpr RgbColor kResultFieldColor{255, 255, 0};

struct FormControl {
  std::string_view name;
  int id;
  ControlKind kind;
  // UTF-8; an ampersand marks the following letter as the access key.
  std::string_view text;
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

// In creation order. BitBtn1's caption is the close button's standard text,
// English like the error dialog's buttons.
inline constexpr std::array<FormControl, kFormControlCount> kFormControls{{
    {"Label1", kIdLabel1, ControlKind::kLabel, "Berechnungen am regelmäßigen Tetraeder", 22, 7, 395,
     24, FontKind::kControlFont, false, -1},
    {"Label2", kIdLabel2, ControlKind::kLabel, "Eingabe der Kantenlänge", 22, 68, 234, 24,
     FontKind::kControlFont, false, -1},
    {"e_eingabe", kIdEingabe, ControlKind::kField, "0", 288, 64, 120, 32, FontKind::kControlFont,
     false, 0},
    {"Label3", kIdLabel3, ControlKind::kLabel, "Volumen:", 25, 122, 84, 24, FontKind::kControlFont,
     false, -1},
    {"Label4", kIdLabel4, ControlKind::kLabel, "Seitenfläche:", 24, 162, 122, 24,
     FontKind::kControlFont, false, -1},
    {"Label5", kIdLabel5, ControlKind::kLabel, "Oberfläche:", 25, 202, 108, 24,
     FontKind::kControlFont, false, -1},
    {"e_vol", kIdVol, ControlKind::kField, "0", 200, 114, 97, 32, FontKind::kControlFont, true, 1},
    {"e_seitenf", kIdSeitenf, ControlKind::kField, "0", 200, 154, 97, 32, FontKind::kControlFont,
     true, 2},
    {"e_oberf", kIdOberf, ControlKind::kField, "0", 200, 194, 97, 32, FontKind::kControlFont, true,
     3},
    {"b_berechne", kIdBerechne, ControlKind::kButton, "Berechne", 329, 114, 79, 54,
     FontKind::kWindowFont, false, 4},
    {"BitBtn1", kIdBitBtn1, ControlKind::kCloseButton, "&Close", 329, 175, 79, 52,
     FontKind::kWindowFont, false, 5},
}};

// Each field's label, the text on the field's row to its left: the label's
// text names the field (its accessible name; Windows takes it from the
// static control just before the field in z-order), and the label's access
// key, where it has one, goes to the field.
struct FieldLabel {
  int fieldId;
  int labelId;
};
inline constexpr std::array<FieldLabel, 4> kFieldLabels{{
    {kIdEingabe, kIdLabel2},
    {kIdVol, kIdLabel3},
    {kIdSeitenf, kIdLabel4},
    {kIdOberf, kIdLabel5},
}};

// The name a field goes by for screen readers: its label's text without
// the colon at its end ("Volumen:" -> "Volumen"). The field must be one of
// kFieldLabels.
std::string_view FieldName(int fieldId);

// The ids of the controls that take the focus, in tab order.
std::array<int, kTabStopCount> TabOrderIds();

// The control's entry in kFormControls, if `id` is one.
std::optional<std::size_t> ControlIndexOf(int id);

// The entry of the control with this id; the id must be one of the form's.
const FormControl& FormControlOf(int id);

// Where the window's frame goes on the screen: at its designed place when
// the whole window fits the area of the screen that windows may use there
// (the work area, without panels and taskbars), otherwise moved just far
// enough to lie wholly on that area.

struct ScreenPoint {
  int x, y;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenRect {
  int left, top, width, height;
};

// The top left corner for `frame` so that it lies inside `area`: unchanged
// when it already does; otherwise, on each axis on its own, the least move
// that brings it inside, or the area's left (top) edge where the frame is
// wider (higher) than the area. The frame's size never changes.
ScreenPoint PlaceFrameOnArea(const ScreenRect& frame, const ScreenRect& area);

// The work of "Berechne", without the window: the edge length's text in,
// the three result fields' texts out. Each window's b_berechneClick reads
// e_eingabe, calls this, then writes e_vol, e_seitenf and e_oberf in that
// order.

struct ResultTexts {
  std::string vol;      // V, for e_vol
  std::string seitenf;  // S, for e_seitenf
  std::string oberf;    // O, for e_oberf
};

// ParseNumber of the text exactly as typed, ComputeMeasures, then
// FormatNumber of V, S and O with two decimals under the regional settings.
// Catches nothing: EConvertError for a text that is no number, EOverflow for
// a value out of range. It returns only when all three texts exist, so a
// window that writes its fields after it returns writes none on an error.
ResultTexts ComputeResultTexts(std::string_view edgeText);

// What a screen reader says after "Berechne" has written the results: each
// result field's name and text, in the fields' order, one sentence part
// each: "Volumen: 117,85; Seitenfläche: 43,30; Oberfläche: 173,21". The
// fields' names are their labels' (FieldName); a semicolon, not a comma,
// parts them, since the results' decimal separator may be a comma. Each
// window hands this to its platform's accessibility layer once per
// computed result, without moving the focus; an error is not announced,
// since its dialog speaks for itself.
std::string ResultAnnouncement(const ResultTexts& texts);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_FORM_FORM_H
