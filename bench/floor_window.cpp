// The start-up floor: the least a Qt 6 Widgets program needs to show the
// calculator's window. Same title, place and size, the same eleven controls
// with their texts, places, sizes, fonts and yellow result fields; nothing
// else: no number settings, no icons, no compute action, no error dialog.
// The start-up benchmark compares the calculator against this program.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Tetraeder"));
  window.move(567, 309);
  window.resize(433, 251);

  QFont controlFont(QStringLiteral("Arial"));
  controlFont.setPixelSize(21);

  struct LabelLayout {
    int left, top;
    const char* text;
  };
  const LabelLayout labels[] = {
      {22, 7, "Berechnungen am regelmäßigen Tetraeder"},
      {22, 68, "Eingabe der Kantenlänge"},
      {25, 122, "Volumen:"},
      {24, 162, "Seitenfläche:"},
      {25, 202, "Oberfläche:"},
  };
  for (const LabelLayout& item : labels) {
    auto* label = new QLabel(QString::fromUtf8(item.text), &window);
    label->setFont(controlFont);
    label->move(item.left, item.top);
    label->adjustSize();
  }

  struct EditLayout {
    int left, top, width;
    bool result;
  };
  const EditLayout edits[] = {
      {288, 64, 120, false},
      {200, 114, 97, true},
      {200, 154, 97, true},
      {200, 194, 97, true},
  };
  for (const EditLayout& item : edits) {
    auto* edit = new QLineEdit(QStringLiteral("0"), &window);
    edit->setFont(controlFont);
    if (item.result) {
      QPalette palette = edit->palette();
      palette.setColor(QPalette::Base, QColor(255, 255, 0));
      edit->setPalette(palette);
    }
    edit->setGeometry(item.left, item.top, item.width, edit->sizeHint().height());
  }

  auto* compute = new QPushButton(QStringLiteral("Berechne"), &window);
  compute->setGeometry(329, 114, 79, 54);
  auto* close = new QPushButton(QStringLiteral("&Close"), &window);
  close->setGeometry(329, 175, 79, 52);
  QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);

  window.show();
  return app.exec();
}
