#include "app/qt/form_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>

#include "app/qt/placement.h"
#include "ui_main_window.h"

namespace tetraeder {

QFont ControlFont() {
  QFont font;
  // Arial, else a face with Arial's widths (Liberation Sans and Arimo are
  // made to match it, Nimbus Sans matches Helvetica, whose widths Arial
  // shares), else any sans-serif face: never a serif one.
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")});
  font.setStyleHint(QFont::SansSerif);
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
  field->resize(field->width(), field->sizeHint().height());
  QPalette palette = field->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Inactive, QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Inactive, QPalette::Text));
  field->setPalette(palette);
}

void SetUpResultField(QLineEdit* field) {
  // The form gives these fields a yellow background; their text is black on
  // it whatever the desktop's colours, so that a dark theme's light text
  // does not vanish on the yellow.
  QPalette palette = field->palette();
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, kResultFieldYellow);
    palette.setColor(group, QPalette::Text, Qt::black);
    palette.setColor(group, QPalette::WindowText, Qt::black);
  }
  field->setPalette(palette);
}

void SetUpForm(Ui::TfMain& form, QWidget* window) {
  form.setupUi(window);
  for (QLabel* label : {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5}) {
    SetUpLabel(label);
  }
  for (QLineEdit* field : {form.e_vol, form.e_seitenf, form.e_oberf}) SetUpResultField(field);
  for (QLineEdit* field : {form.e_eingabe, form.e_vol, form.e_seitenf, form.e_oberf}) {
    SetUpField(field);
  }
  // The frame's top left corner on the screen, as far as the screen allows.
  PlaceFrameOnScreen(window, QPoint(567, 309));
}

}  // namespace tetraeder
