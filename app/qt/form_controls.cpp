#include "form_controls.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <limits>
#include <string_view>

#include "placement.h"

namespace tetraeder {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The control font: Arial, else a face with Arial's widths (Liberation Sans
// and Arimo are made to match it, Nimbus Sans matches Helvetica, whose
// widths Arial shares), else any sans-serif face, never a serif one;
// regular, not italic.
QFont ControlFont() {
  QFont font;
  font.setFamilies({Text(kControlFontFace), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kControlFontPixelHeight);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

// The control of `entry`'s kind with its name, rectangle and text; a field
// with its name for screen readers and without a length limit; the close
// button closing the window.
QWidget* CreateControl(const FormControl& entry, QWidget* window) {
  QWidget* control = nullptr;
  const QString text = Text(entry.text);
  switch (entry.kind) {
    case ControlKind::kLabel: {
      auto* label = new QLabel(window);
      label->setText(text);
      control = label;
      break;
    }
    case ControlKind::kField: {
      auto* field = new QLineEdit(window);
      // Qt's own limit is 32767 characters.
      field->setMaxLength(std::numeric_limits<int>::max());
      field->setAccessibleName(Text(FieldName(entry.id)));
      field->setText(text);
      control = field;
      break;
    }
    case ControlKind::kButton:
    case ControlKind::kCloseButton: {
      auto* button = new QPushButton(window);
      button->setText(text);
      if (entry.kind == ControlKind::kCloseButton) {
        QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
      }
      control = button;
      break;
    }
  }
  control->setObjectName(Text(entry.name));
  control->setGeometry(entry.left, entry.top, entry.width, entry.height);
  return control;
}

// Black text on yellow in every colour group, whatever the palette: a dark
// theme's light text must not vanish on the yellow.
void MakeResultField(QLineEdit* field) {
  const QColor yellow(kResultFieldColor.red, kResultFieldColor.green, kResultFieldColor.blue);
  QPalette palette = field->palette();
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, yellow);
    palette.setColor(group, QPalette::Text, Qt::black);
    palette.setColor(group, QPalette::WindowText, Qt::black);
  }
  field->setPalette(palette);
}

// Keeps the field's stored width, takes its height from its font, and hides
// its selection while the window is inactive.
void FitField(QLineEdit* field) {
  field->resize(field->width(), field->sizeHint().height());
  QPalette palette = field->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Inactive, QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Inactive, QPalette::Text));
  field->setPalette(palette);
}

// The font, colours and size of a control, once the form stands.
void SetUpControl(const FormControl& entry, QWidget* control, const QFont& controlFont) {
  auto* field = qobject_cast<QLineEdit*>(control);
  if (field && entry.yellow) MakeResultField(field);
  if (entry.font == FontKind::kControlFont) control->setFont(controlFont);
  if (field) {
    FitField(field);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    // Grows right and down from its stored top left corner.
    label->adjustSize();
  }
}

template <typename Control>
Control* Find(const std::array<QWidget*, kFormControlCount>& controls, int id) {
  return qobject_cast<Control*>(controls[*ControlIndexOf(id)]);
}

}  // namespace

void MainForm::SetUpForm(QWidget* window) {
  if (window->objectName().isEmpty()) window->setObjectName(Text(kFormName));
  window->resize(kFormClientWidth, kFormClientHeight);
  for (std::size_t i = 0; i < kFormControls.size(); ++i) {
    controls[i] = CreateControl(kFormControls[i], window);
  }
  Label1 = Find<QLabel>(controls, kIdLabel1);
  Label2 = Find<QLabel>(controls, kIdLabel2);
  e_eingabe = Find<QLineEdit>(controls, kIdEingabe);
  Label3 = Find<QLabel>(controls, kIdLabel3);
  Label4 = Find<QLabel>(controls, kIdLabel4);
  Label5 = Find<QLabel>(controls, kIdLabel5);
  e_vol = Find<QLineEdit>(controls, kIdVol);
  e_seitenf = Find<QLineEdit>(controls, kIdSeitenf);
  e_oberf = Find<QLineEdit>(controls, kIdOberf);
  b_berechne = Find<QPushButton>(controls, kIdBerechne);
  BitBtn1 = Find<QPushButton>(controls, kIdBitBtn1);

  for (const FieldLabel& pair : kFieldLabels) {
    Find<QLabel>(controls, pair.labelId)->setBuddy(Find<QWidget>(controls, pair.fieldId));
  }
  const std::array<int, kTabStopCount> order = TabOrderIds();
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(Find<QWidget>(controls, order[i - 1]), Find<QWidget>(controls, order[i]));
  }
  window->setWindowTitle(Text(kFormTitle));

  const QFont controlFont = ControlFont();
  for (std::size_t i = 0; i < kFormControls.size(); ++i) {
    SetUpControl(kFormControls[i], controls[i], controlFont);
  }
  // The frame's top left corner on the screen, as far as the screen allows.
  PlaceFrameOnScreen(window, QPoint(kFormLeft, kFormTop));
}

}  // namespace tetraeder
