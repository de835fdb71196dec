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

class CloseGlyph;

inline constexpr int kGlyphSpacing = 4;

struct GlyphCaptionPlaces {
  RECT glyph;
  RECT caption;
};

// Glyph and caption of the given sizes centred together in `button`, the
// glyph first, `spacing` pixels between them; each centred vertically. An
// empty glyph (0 x 0) leaves the caption centred alone.
GlyphCaptionPlaces PlaceGlyphAndCaption(const RECT& button, SIZE glyph, SIZE caption, int spacing);

// Paints the button for WM_DRAWITEM, in its state (pressed, focused,
// disabled, keyboard cues hidden).
void DrawCloseButton(const DRAWITEMSTRUCT& item, const CloseGlyph& glyph);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_CLOSE_BUTTON_H
