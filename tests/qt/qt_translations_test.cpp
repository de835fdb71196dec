// Qt's own texts follow the desktop's language: the fields' context menu is
// German on a German desktop and English on an English one, while the
// program's own texts ("&Close", the error dialog's) and the window's
// left-to-right layout stay as they are.

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "application.h"
#include "qt_test_support.h"

using namespace tetraeder;
using namespace tetraeder::test;

namespace {

// The texts of the field's standard context menu, without access-key
// ampersands and shortcuts.
QStringList ContextMenuTexts(QLineEdit* field) {
  std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  }
  return texts;
}

void RemoveTranslations() {
  for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

const QStringList kGerman = {
    "R\u00FCckg\u00E4ngig", "Wiederherstellen", "Ausschneiden",        "Kopieren",
    "Einf\u00FCgen",        "L\u00F6schen",     "Alles ausw\u00E4hlen"};
const QStringList kEnglish = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};

// A child on the desktop's own language: the program's application object,
// the window, one line per context menu entry.
int Child(int argc, char** argv, const QString&) {
  Application app(argc, argv);
  app.Initialize();
  TfMain window;
  for (const QString& text : ContextMenuTexts(ControlsOf(&window).e_eingabe)) Say(text);
  return 0;
}

}  // namespace

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { RemoveTranslations(); }

  void contextMenuInTheLocalesLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("de_DE") << "de_DE" << kGerman;
    QTest::newRow("de_AT") << "de_AT" << kGerman;
    QTest::newRow("en_US") << "en_US" << kEnglish;
  }
  void contextMenuInTheLocalesLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    RemoveTranslations();
    std::unique_ptr<TfMain> w(ShowMainWindow());
    const WindowControls form = ControlsOf(w.get());
    QCOMPARE(ContextMenuTexts(form.e_vol), kEnglish);
    InstallQtTranslations(QLocale(locale));
    QCOMPARE(ContextMenuTexts(form.e_eingabe), texts);
    QCOMPARE(ContextMenuTexts(form.e_oberf), texts);
  }

  // Only Qt's texts change: the program's own stay, and so does the
  // direction, also for a right-to-left language.
  void programTextsAndDirectionStay_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Hebrew") << "he_IL";
    QTest::newRow("Arabic") << "ar_EG";
  }
  void programTextsAndDirectionStay() {
    QFETCH(QString, locale);
    QVERIFY(InstallQtTranslations(QLocale(locale)));
    std::unique_ptr<TfMain> w(ShowMainWindow());
    const WindowControls form = ControlsOf(w.get());
    QVERIFY(ContextMenuTexts(form.e_eingabe) != kEnglish);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(w->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(form.BitBtn1->text(), QStringLiteral("&Close"));
    QCOMPARE(form.b_berechne->text(), QStringLiteral("Berechne"));
    QCOMPARE(form.Label3->text(), QStringLiteral("Volumen:"));
    ErrorDialog dialog(QStringLiteral("tetraeder"),
                       QStringLiteral("\"abc\" is an invalid float.") + FixedLines(), w.get());
    QCOMPARE(dialog.OkButton()->text(), QStringLiteral("&OK"));
    QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.layoutDirection(), Qt::LeftToRight);
    QVERIFY(dialog.ShownText().endsWith(FixedLines().mid(2).replace(QStringLiteral("\r\n"), "\n")));
  }

  // The program itself picks the language from the environment.
  void programFollowsTheDesktopsLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << kGerman;
    QTest::newRow("en_US.UTF-8") << "en_US.UTF-8" << kEnglish;
    QTest::newRow("C") << "C" << kEnglish;
  }
  void programFollowsTheDesktopsLanguage() {
    QFETCH(QString, lang);
    QFETCH(QStringList, texts);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("LC_ALL"), lang);
    const ChildResult r = RunChild({"--child", "menu"}, {}, env);
    QVERIFY2(!r.crashed, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), texts);
  }
};

TETRAEDER_UI_TEST_MAIN(QtTranslationsTest, Child)
#include "qt_translations_test.moc"
