/*
 * Builds the Designer form on a window, then sets fonts, sizes and field palettes in code; setupUi
 * has to run first, because it creates the widgets that the loops visit.
 */
#include "app/qt/form_defaults.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "ui_main_window.h"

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
  // The size follows from the font, so the font must already be set.
  label->adjustSize();
}

void SetUpField(QLineEdit* field) {
  field->setFont(ControlFont());
  field->resize(field->width(), field->sizeHint().height());
  QPalette palette = field->palette();
  // An inactive selection is painted in the field's ordinary background and text colours, so it
  // stays selected but can't be seen.
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Inactive, QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Inactive, QPalette::Text));
  field->setPalette(palette);
}

void SetUpForm(Ui::TfMain& form, QWidget* window) {
  form.setupUi(window);
  for (QLabel* label : {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5}) {
    SetUpLabel(label);
  }
  for (QLineEdit* field : {form.e_eingabe, form.e_vol, form.e_seitenf, form.e_oberf}) {
    SetUpField(field);
  }
  // The frame's top left corner on the screen.
  window->move(567, 309);
}

}  // namespace tetraeder
