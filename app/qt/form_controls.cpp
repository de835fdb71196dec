#include "form_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>

#include "app/form/form.h"
#include "placement.h"
#include "ui_main_window.h"

namespace tetraeder {

QColor ResultFieldColor() {
  return {kResultFieldColor.red, kResultFieldColor.green, kResultFieldColor.blue};
}

QFont ControlFont() {
  QFont font;
  // Arial, else a face with Arial's widths (Liberation Sans and Arimo are
  // made to match it, Nimbus Sans matches Helvetica, whose widths Arial
  // shares), else any sans-serif face: never a serif one.
  font.setFamilies({QString::fromUtf8(kControlFontFace), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kControlFontPixelHeight);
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
    palette.setColor(group, QPalette::Base, ResultFieldColor());
    palette.setColor(group, QPalette::Text, Qt::black);
    palette.setColor(group, QPalette::WindowText, Qt::black);
  }
  field->setPalette(palette);
}

void SetUpForm(Ui::TfMain& form, QWidget* window) {
  form.setupUi(window);
  for (const FormControl& entry : kFormControls) {
    QWidget* control =
        window->findChild<QWidget*>(QString::fromUtf8(entry.name), Qt::FindDirectChildrenOnly);
    if (entry.kind == ControlKind::kLabel) {
      if (auto* label = qobject_cast<QLabel*>(control)) SetUpLabel(label);
    } else if (entry.kind == ControlKind::kField) {
      if (auto* field = qobject_cast<QLineEdit*>(control)) {
        if (entry.yellow) SetUpResultField(field);
        SetUpField(field);
      }
    }
  }
  // The frame's top left corner on the screen, as far as the screen allows.
  PlaceFrameOnScreen(window, QPoint(kFormLeft, kFormTop));
}

}  // namespace tetraeder
