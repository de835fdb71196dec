#ifndef TETRAEDER_APP_WIN32_CLOSE_GLYPH_H
#define TETRAEDER_APP_WIN32_CLOSE_GLYPH_H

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

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_CLOSE_GLYPH_H
