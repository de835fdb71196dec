// What a screen reader finds through Qt's accessibility interfaces: each
// field named by its label without the colon and labelled by it, the
// buttons by their captions, the error dialog as an alert with its text;
// and the labels, now buddies of their fields, look and act as before.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "qt_test_support.h"

using namespace tetraeder;
using namespace tetraeder::test;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The objects that `object`'s interface relates to by `relation`.
QList<QObject*> Related(QObject* object, QAccessible::Relation relation) {
  QList<QObject*> related;
  for (const auto& [iface, kind] : Accessible(object)->relations(relation)) {
    if (kind & relation) related << iface->object();
  }
  return related;
}

// Every descendant interface of `iface` with `role`.
void Collect(QAccessibleInterface* iface, QAccessible::Role role,
             QList<QAccessibleInterface*>& found) {
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (!child) continue;
    if (child->role() == role) found << child;
    Collect(child, role, found);
  }
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TfMain> w;
  WindowControls form{};  // the controls of w

 private Q_SLOTS:
  void init() {
    w.reset(ShowMainWindow());
    form = ControlsOf(w.get());
  }
  void cleanup() { w.reset(); }

  void fieldsAreNamedAndLabelledByTheirLabels_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("labelText");
    QTest::newRow("input") << "e_eingabe"
                           << "Label2"
                           << "Eingabe der Kantenl\u00E4nge"
                           << "Eingabe der Kantenl\u00E4nge";
    QTest::newRow("volume") << "e_vol"
                            << "Label3"
                            << "Volumen"
                            << "Volumen:";
    QTest::newRow("face area") << "e_seitenf"
                               << "Label4"
                               << "Seitenfl\u00E4che"
                               << "Seitenfl\u00E4che:";
    QTest::newRow("surface area") << "e_oberf"
                                  << "Label5"
                                  << "Oberfl\u00E4che"
                                  << "Oberfl\u00E4che:";
  }
  void fieldsAreNamedAndLabelledByTheirLabels() {
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, labelText);
    auto* edit = w->findChild<QLineEdit*>(field);
    auto* caption = w->findChild<QLabel*>(label);
    QVERIFY(edit && caption);
    QAccessibleInterface* iface = Accessible(edit);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Value), edit->text());
    QCOMPARE(caption->buddy(), edit);
    QCOMPARE(Related(edit, QAccessible::Label), QList<QObject*>{caption});
    QCOMPARE(Related(caption, QAccessible::Labelled), QList<QObject*>{edit});
    QCOMPARE(Accessible(caption)->role(), QAccessible::StaticText);
    QCOMPARE(caption->text(), labelText);
  }

  void buttonsAreNamedByTheirCaptions() {
    QCOMPARE(Accessible(form.b_berechne)->role(), QAccessible::Button);
    QCOMPARE(Accessible(form.b_berechne)->text(QAccessible::Name), QStringLiteral("Berechne"));
    QCOMPARE(Accessible(form.BitBtn1)->role(), QAccessible::Button);
    QCOMPARE(Accessible(form.BitBtn1)->text(QAccessible::Name), QStringLiteral("Close"));
    // The title line labels nothing.
    QVERIFY(Related(form.Label1, QAccessible::Labelled).isEmpty());
  }

  // A buddy would turn an ampersand into an underlined access key; the
  // labels have none, so each looks exactly like the same label alone.
  void labelsLookAsWithoutABuddy() {
    for (QLabel* label : {form.Label2, form.Label3, form.Label4, form.Label5}) {
      QVERIFY(label->buddy());
      QLabel alone(label->text());
      alone.setFont(label->font());
      alone.setPalette(label->palette());
      alone.resize(label->size());
      QCOMPARE(alone.grab().toImage().convertToFormat(QImage::Format_RGB32),
               label->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
  }

  // ... and no label gives Alt+letter a meaning: the focus stays put.
  void labelsAddNoAccessKeys() {
    QVERIFY(FocusByTab(w.get(), form.b_berechne));
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_K, Qt::Key_V, Qt::Key_S, Qt::Key_O}) {
      Key(w.get(), key, Qt::AltModifier);
      QCOMPARE(QApplication::focusWidget(), form.b_berechne);
    }
  }

  void errorDialogIsAnAlertWithItsText() {
    ErrorDialog dialog(QStringLiteral("tetraeder"),
                       QStringLiteral("\"abc\" is an invalid float.") + FixedLines(), w.get());
    dialog.show();
    QAccessibleInterface* iface = Accessible(&dialog);
    QCOMPARE(iface->role(), QAccessible::AlertMessage);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("tetraeder"));
    QCOMPARE(iface->text(QAccessible::Description), dialog.ShownText());
    QVERIFY(dialog.ShownText().contains(QStringLiteral("\"abc\" is an invalid float.")));
    // The text itself is readable as a static text inside the alert.
    QList<QAccessibleInterface*> texts;
    Collect(iface, QAccessible::StaticText, texts);
    QStringList names;
    for (QAccessibleInterface* t : texts) names << t->text(QAccessible::Name);
    QVERIFY2(names.contains(dialog.ShownText()), qPrintable(names.join(QLatin1Char('|'))));
    QList<QAccessibleInterface*> buttons;
    Collect(iface, QAccessible::Button, buttons);
    names.clear();
    for (QAccessibleInterface* b : buttons) names << b->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
  }
};

TETRAEDER_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
