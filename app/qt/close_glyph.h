#ifndef TETRAEDER_APP_QT_CLOSE_GLYPH_H
#define TETRAEDER_APP_QT_CLOSE_GLYPH_H

#include <QIcon>

namespace tetraeder {

// The close button's 16 x 16 door glyph (:/glyphs/btn_close.argb), with its
// 32 x 32 drawing (:/glyphs/btn_close_32.argb) for screens of twice the
// pixel density; a null icon when it is not built in.
QIcon CloseGlyph();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_CLOSE_GLYPH_H
