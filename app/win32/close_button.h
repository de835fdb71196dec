#ifndef TETRAEDER_APP_WIN32_CLOSE_BUTTON_H
#define TETRAEDER_APP_WIN32_CLOSE_BUTTON_H

// The close button BitBtn1 is drawn by the window (BS_OWNERDRAW): the
// themed push button face, the door glyph left of the caption "&Close" with
// 4 pixels between them, glyph and caption centred together as one block.
// Neither BCM_SETIMAGELIST nor BS_BITMAP gives that: the image list places
// the image at the button's margin or with its own gap, and BS_BITMAP shows
// the picture without the caption.

#include <windows.h>

namespace tetraeder {

// The close button's glyph: the PNG resource BTN_CLOSE, decoded by user32
// as an icon image (a form icons take since Windows Vista), with its alpha
// channel, so that drawing blends its soft edges. The program loads no
// imaging library for it. Empty when the resource is missing or cannot be
// decoded: the button then shows its caption alone.
class CloseGlyph {
 public:
  explicit CloseGlyph(HINSTANCE instance);
  ~CloseGlyph();
  CloseGlyph(const CloseGlyph&) = delete;
  CloseGlyph& operator=(const CloseGlyph&) = delete;

  bool Empty() const { return icon_ == nullptr; }
  SIZE Size() const { return size_; }
  // Draws the glyph with its top left corner at (x, y), blended by alpha.
  void Draw(HDC dc, int x, int y) const;

 private:
  HICON icon_ = nullptr;
  SIZE size_{0, 0};
};

inline constexpr int kGlyphSpacing = 4;

struct GlyphCaptionPlaces {
  RECT glyph;
  RECT caption;
};

// Glyph and caption of the given sizes centred together in `button`, the
// glyph first, `spacing` pixels between them; each centred vertically. An
// empty glyph (0 x 0) leaves the caption centred alone.
GlyphCaptionPlaces PlaceGlyphAndCaption(const RECT& button, SIZE glyph, SIZE caption, int spacing);

// What the button shows of its state.
struct ButtonLook {
  bool disabled;
  bool pressed;
  bool hot;  // the mouse is over it
  bool focused;
};

// The theme's push button state (PBS_...) for `look`, in the order the
// system's own push buttons ("Berechne") decide it: disabled, pressed, hot,
// then defaulted for the focused button, the window's default button.
int PushButtonThemeState(const ButtonLook& look);

// Paints the button for WM_DRAWITEM, in its state (pressed, focused,
// disabled, keyboard cues hidden, and `hot` while the mouse is over it):
// the theme's push button face where the desktop has visual styles, the
// classic face otherwise.
void DrawCloseButton(const DRAWITEMSTRUCT& item, const CloseGlyph& glyph, bool hot);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_CLOSE_BUTTON_H
