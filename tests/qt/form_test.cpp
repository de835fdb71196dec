// The Designer form main_window.ui against the shared form facts
// (app/form/form.h): every control's class, rectangle, text and tab position,
// the yellow result fields, the title and the client size. A form edited in
// Designer that drifts from the facts fails here.

#include "app/form/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ui_main_window.h"

using namespace tetraeder;

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text); }

const char* ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::kLabel:
      return "QLabel";
    case ControlKind::kField:
      return "QLineEdit";
    case ControlKind::kButton:
    case ControlKind::kCloseButton:
      return "QPushButton";
  }
  return "";
}

}  // namespace

class FormTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The form exactly as Designer stored it, before the program's own set-up
  // sizes labels and fields to their font.
  void init() {
    window_ = std::make_unique<QWidget>();
    form_.setupUi(window_.get());
  }
  void cleanup() { window_.reset(); }

  void windowTitleAndClientSize() {
    QCOMPARE(window_->windowTitle(), Text(kFormTitle));
    QCOMPARE(window_->size(), QSize(kFormClientWidth, kFormClientHeight));
  }

  void controls_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < kFormControls.size(); ++i) {
      QTest::newRow(kFormControls[i].name.data()) << static_cast<int>(i);
    }
  }
  void controls() {
    QFETCH(int, index);
    const FormControl& entry = kFormControls[static_cast<std::size_t>(index)];
    auto* control = window_->findChild<QWidget*>(Text(entry.name), Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QCOMPARE(control->metaObject()->className(), ClassOf(entry.kind));
    QCOMPARE(control->geometry(), QRect(entry.left, entry.top, entry.width, entry.height));
    if (auto* label = qobject_cast<QLabel*>(control)) {
      QCOMPARE(label->text(), Text(entry.text));
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
      QCOMPARE(field->text(), Text(entry.text));
      // Yellow in the form itself, as Designer shows it.
      const QColor yellow(kResultFieldColor.red, kResultFieldColor.green, kResultFieldColor.blue);
      QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base) == yellow, entry.yellow);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      // The close button takes its caption from the facts when the window
      // is built; the form stores none.
      if (entry.kind == ControlKind::kCloseButton) {
        QVERIFY(button->text().isEmpty());
      } else {
        QCOMPARE(button->text(), Text(entry.text));
      }
    }
  }

  // The focus goes round the controls in the facts' tab order.
  void tabOrder() {
    QStringList expected;
    for (const int id : TabOrderIds()) expected << Text(FormControlOf(id).name);
    QStringList actual;
    QWidget* first = window_->findChild<QWidget*>(expected.first());
    QVERIFY(first);
    QWidget* w = first;
    do {
      if (w->focusPolicy() & Qt::TabFocus) actual << w->objectName();
      w = w->nextInFocusChain();
    } while (w != first && actual.size() <= expected.size());
    QCOMPARE(actual, expected);
  }

 private:
  std::unique_ptr<QWidget> window_;
  Ui::TfMain form_;
};

QTEST_MAIN(FormTest)
#include "form_test.moc"
