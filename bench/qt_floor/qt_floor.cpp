// The start-up floor: the least a Qt 6 Widgets program needs to show the
// calculator's window. The same form built by the same code as the
// calculator's (MainForm, app/qt/form_controls.h), so title, place, size,
// the eleven controls, their texts, fonts and yellow result fields and the
// close button's click cannot drift from the calculator's; nothing else: no
// number settings, no icons, no compute action, no keyboard rules, no error
// dialog. The start-up benchmark compares the calculator against this
// program.

#include <QApplication>
#include <QWidget>

#include "form_controls.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  QWidget window;
  tetraeder::MainForm form;
  form.SetUpForm(&window);

  window.show();
  return app.exec();
}
