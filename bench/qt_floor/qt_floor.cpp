// The start-up floor: the least a Qt 6 Widgets program needs to show the
// calculator's window. The same form (main_window.ui) with the same font,
// size and place set-up, so title, place, size, the eleven controls, their
// texts, fonts and yellow result fields cannot drift from the calculator's;
// nothing else: no number settings, no icons, no compute action, no
// keyboard rules, no error dialog. The start-up benchmark compares the
// calculator against this program.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "app/form/form.h"
#include "form_controls.h"
#include "ui_main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  QWidget window;
  Ui::TfMain form;
  tetraeder::SetUpForm(form, &window);
  form.BitBtn1->setText(QString::fromUtf8(tetraeder::FormControlOf(tetraeder::kIdBitBtn1).text));
  QObject::connect(form.BitBtn1, &QPushButton::clicked, &window, &QWidget::close);

  window.show();
  return app.exec();
}
