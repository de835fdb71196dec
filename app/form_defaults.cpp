/*
 * Gives labels and fields their common font and fits their sizes to it at run time.
 */
#include "app/form_defaults.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace tetraeder {

QFont ControlFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(21);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

void SetUpLabel(QLabel* label) {
  label->setFont(ControlFont());
  label->adjustSize();
}

void SetUpField(QLineEdit* field) {
  field->setFont(ControlFont());
  // The size hint follows the font, so the font must be set first; the width stays as it was.
  field->resize(field->width(), field->sizeHint().height());
  QPalette palette = field->palette();
  // In a window without focus, selected text takes the field's ordinary colours and so does not
  // stand out.
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Inactive, QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Inactive, QPalette::Text));
  field->setPalette(palette);
}

}  // namespace tetraeder
