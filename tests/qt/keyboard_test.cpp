// The window's keyboard and mouse table, row by row, and the auto-select
// rules of its fields.

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <optional>

#include "app/form/form.h"
#include "numtext/numtext.h"
#include "qt_test_support.h"
#include "support/scoped_format_settings.h"

using namespace tetraeder;
using namespace tetraeder::test;

// Sends keys and mouse events to a freshly shown window and checks their effects through the
// focused control, the volume field and the number of Closed signals. init() enters 10 without
// computing, so Computed() turns true once b_berechne has really been pressed, and many tests use
// it to prove that nothing was pressed. Where the difference between press and release matters,
// KeyDown() and KeyUp() or the separate mouse calls are used. The last group covers auto-select,
// for which the window keeps a state per field that AutoSelected() reads.
class KeyboardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TfMain> w;
  WindowControls form{};  // the controls of w
  // Counts the window's Closed signals. A test can thus tell a single close from a repeated one,
  // which visibility alone would not show.
  std::unique_ptr<QSignalSpy> closed;
  std::optional<ScopedFormatSettings> settings;

  // Returns null for an unknown name, so the names in the data rows have to match the object names
  // in the form.
  QWidget* Control(const QString& name) { return w->findChild<QWidget*>(name); }
  // The placeholder makes a lost focus readable in a failed comparison.
  QString Focused() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("(none)");
  }
  // 10 cubed / (6 * sqrt(2)) = 117.851, shown as 117.85. This holds only while the input is the 10
  // from init().
  bool Computed() { return form.e_vol->text() == QStringLiteral("117.85"); }

 private Q_SLOTS:
  void init() {
    settings.emplace(kPointSettings);
    w.reset(ShowMainWindow());
    form = ControlsOf(w.get());
    // A spy counts from the moment it is connected, so it is made before the test sends its first
    // event.
    closed = std::make_unique<QSignalSpy>(w.get(), &TfMain::Closed);
    // setText() leaves the caret at the end with nothing selected, the starting state for tests
    // that type or move the caret.
    form.e_eingabe->setText(QStringLiteral("10"));
  }
  void cleanup() {
    // The spy watches the window, so it goes first; the settings stay in force until the window is
    // gone.
    closed.reset();
    w.reset();
    settings.reset();
  }

  void tab_data() {
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("order");
    // Six steps from e_eingabe visit the other five controls and end where they began, which
    // proves that the order is a closed ring. The second row is the same ring backwards.
    QTest::newRow("Tab") << false << QStringList{"e_vol",      "e_seitenf", "e_oberf",
                                                 "b_berechne", "BitBtn1",   "e_eingabe"};
    QTest::newRow("Shift+Tab") << true << QStringList{"BitBtn1",   "b_berechne", "e_oberf",
                                                      "e_seitenf", "e_vol",      "e_eingabe"};
  }
  void tab() {
    QFETCH(bool, backwards);
    QFETCH(QStringList, order);
    // The expected orders hold only if the input field has the focus when the window opens.
    QCOMPARE(Focused(), QStringLiteral("e_eingabe"));
    QStringList seen;
    for (int i = 0; i < order.size(); ++i) {
      if (backwards) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        Key(w.get(), Qt::Key_Backtab, Qt::ShiftModifier);
      } else {
        Key(w.get(), Qt::Key_Tab);
      }
      seen << Focused();
    }
    QCOMPARE(seen, order);
  }

  void arrowOnButton_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");
    // Right and Down go forward in the tab order, Left and Up go back. Between them the rows cover
    // button to button, back into a field, and the wrap from the last control to the first.
    QTest::newRow("b_berechne Right") << "b_berechne" << Qt::Key_Right << "BitBtn1";
    QTest::newRow("b_berechne Down") << "b_berechne" << Qt::Key_Down << "BitBtn1";
    QTest::newRow("b_berechne Left") << "b_berechne" << Qt::Key_Left << "e_oberf";
    QTest::newRow("b_berechne Up") << "b_berechne" << Qt::Key_Up << "e_oberf";
    QTest::newRow("BitBtn1 Right wraps") << "BitBtn1" << Qt::Key_Right << "e_eingabe";
    QTest::newRow("BitBtn1 Down wraps") << "BitBtn1" << Qt::Key_Down << "e_eingabe";
    QTest::newRow("BitBtn1 Left") << "BitBtn1" << Qt::Key_Left << "b_berechne";
    QTest::newRow("BitBtn1 Up") << "BitBtn1" << Qt::Key_Up << "b_berechne";
  }
  void arrowOnButton() {
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);
    QVERIFY(FocusByTab(w.get(), Control(from)));
    Key(w.get(), key);
    QCOMPARE(Focused(), to);
    // A field reached this way has its whole text selected.
    if (auto* field = qobject_cast<QLineEdit*>(Control(to))) {
      QCOMPARE(field->selectedText(), field->text());
    }
    // An arrow moves the focus and must not press the button it leaves or the one it reaches.
    QVERIFY(!Computed());
    QCOMPARE(closed->count(), 0);
  }

  void arrowsInFieldMoveTheCaret() {
    form.e_eingabe->setText(QStringLiteral("12345"));
    // The caret goes from 2 to 3 with Right, then by way of 2 to 1 with two Lefts. Up and Down
    // come last and must not leave the field as they would leave a button.
    form.e_eingabe->setCursorPosition(2);
    Key(w.get(), Qt::Key_Right);
    QCOMPARE(form.e_eingabe->cursorPosition(), 3);
    Key(w.get(), Qt::Key_Left);
    Key(w.get(), Qt::Key_Left);
    QCOMPARE(form.e_eingabe->cursorPosition(), 1);
    Key(w.get(), Qt::Key_Down);
    Key(w.get(), Qt::Key_Up);
    QCOMPARE(Focused(), QStringLiteral("e_eingabe"));
  }

  void spaceOnButton_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("b_berechne") << "b_berechne";
    QTest::newRow("BitBtn1") << "BitBtn1";
  }
  void spaceOnButton() {
    QFETCH(QString, button);
    QVERIFY(FocusByTab(w.get(), Control(button)));
    Key(w.get(), Qt::Key_Space);
    if (button == "b_berechne") {
      QVERIFY(Computed());
      QCOMPARE(closed->count(), 0);
    } else {
      // The Closed signal and the hidden window are checked separately, since either could happen
      // without the other.
      QCOMPARE(closed->count(), 1);
      QVERIFY(!w->isVisible());
    }
  }

  void enterOnButtonPressesOnRelease_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("b_berechne Return") << "b_berechne" << Qt::Key_Return;
    QTest::newRow("b_berechne keypad Enter") << "b_berechne" << Qt::Key_Enter;
    QTest::newRow("BitBtn1 Return") << "BitBtn1" << Qt::Key_Return;
  }
  void enterOnButtonPressesOnRelease() {
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QVERIFY(FocusByTab(w.get(), Control(button)));
    KeyDown(w.get(), key);
    // The press alone must have no effect. Acting on it would let the later release reach whatever
    // the action had opened, such as an error dialog.
    QVERIFY(!Computed());
    QCOMPARE(closed->count(), 0);
    KeyUp(w.get(), key);
    if (button == "b_berechne") {
      QVERIFY(Computed());
      QCOMPARE(Focused(), QStringLiteral("b_berechne"));
    } else {
      QCOMPARE(closed->count(), 1);
    }
  }

  // A release whose press went elsewhere (another window, another control)
  // presses nothing.
  void enterReleaseAloneDoesNothing() {
    QVERIFY(FocusByTab(w.get(), form.b_berechne));
    // There was no press before this release, as when Enter was pressed in a window that has since
    // closed.
    KeyUp(w.get(), Qt::Key_Return);
    QVERIFY(!Computed());
    // Pressed on one button, released on the other after the focus moved.
    KeyDown(w.get(), Qt::Key_Return);
    // Moves the focus while Return is still down, so the release arrives at BitBtn1, which did not
    // see the press. Neither button may act.
    Key(w.get(), Qt::Key_Tab);
    QCOMPARE(Focused(), QStringLiteral("BitBtn1"));
    KeyUp(w.get(), Qt::Key_Return);
    QVERIFY(!Computed());
    QCOMPARE(closed->count(), 0);
  }

  void enterInFieldSelectsAndComputesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("e_eingabe") << "e_eingabe";
    QTest::newRow("e_oberf") << "e_oberf";
  }
  void enterInFieldSelectsAndComputesNothing() {
    QFETCH(QString, field);
    auto* edit = qobject_cast<QLineEdit*>(Control(field));
    QVERIFY(FocusByTab(w.get(), edit));
    // Set after the focus has arrived, which drops the selection made on entry. With the caret at
    // 1 and nothing selected, a later selection can come only from Enter.
    edit->setText(QStringLiteral("10"));
    edit->setCursorPosition(1);
    QVERIFY(!edit->hasSelectedText());
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
    KeyDown(w.get(), Qt::Key_Return);
    QVERIFY(!edit->hasSelectedText());  // selects on release
    KeyUp(w.get(), Qt::Key_Return);
    QCOMPARE(edit->selectedText(), QStringLiteral("10"));
    QCOMPARE(edit->text(), QStringLiteral("10"));
    // The field must not announce Return as a completed entry, or code connected to that signal
    // would run.
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(Focused(), field);
    // e_eingabe holds 10 in both rows, so a computation set off by mistake would be visible here.
    QVERIFY(!Computed());
  }

  void escapeDoesNothing_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("field") << "e_eingabe";
    QTest::newRow("result field") << "e_vol";
    QTest::newRow("button") << "b_berechne";
    QTest::newRow("close button") << "BitBtn1";
  }
  void escapeDoesNothing() {
    QFETCH(QString, where);
    QVERIFY(FocusByTab(w.get(), Control(where)));
    // The two texts are joined, so one comparison covers both the input and the volume field.
    const QString before = form.e_eingabe->text() + form.e_vol->text();
    Key(w.get(), Qt::Key_Escape);
    QCOMPARE(Focused(), where);
    QCOMPARE(form.e_eingabe->text() + form.e_vol->text(), before);
    QVERIFY(w->isVisible());
    QCOMPARE(closed->count(), 0);
  }

  void altCPressesCloseAnywhere_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("input field") << "e_eingabe";
    QTest::newRow("result field") << "e_seitenf";
    QTest::newRow("b_berechne") << "b_berechne";
  }
  void altCPressesCloseAnywhere() {
    QFETCH(QString, where);
    QVERIFY(FocusByTab(w.get(), Control(where)));
    const QString before = form.e_eingabe->text();
    Key(w.get(), Qt::Key_C, Qt::AltModifier);
    // At once, not after an animated press.
    QCOMPARE(closed->count(), 1);
    QVERIFY(!w->isVisible());
    // The letter must not also be typed into the field that had the focus.
    QCOMPARE(form.e_eingabe->text(), before);
  }

  void plainCOnButton_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");
    // On a button the bare letter works as the access key, with or without Shift. With Ctrl it
    // does not, and in a field it is text.
    QTest::newRow("c on b_berechne") << "b_berechne" << Qt::KeyboardModifiers() << true;
    QTest::newRow("C on b_berechne")
        << "b_berechne" << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("c on BitBtn1") << "BitBtn1" << Qt::KeyboardModifiers() << true;
    QTest::newRow("Ctrl+C on b_berechne")
        << "b_berechne" << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("c in a field") << "e_eingabe" << Qt::KeyboardModifiers() << false;
  }
  void plainCOnButton() {
    QFETCH(QString, where);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);
    QVERIFY(FocusByTab(w.get(), Control(where)));
    Key(w.get(), Qt::Key_C, modifiers);
    QCOMPARE(closed->count(), closes ? 1 : 0);
    QCOMPARE(w->isVisible(), !closes);
    QVERIFY(!Computed());
    if (where == "e_eingabe") {
      // Added behind the 10, because the caret stands at the end and nothing is selected; a
      // selection would have been replaced, leaving just "c".
      QCOMPARE(form.e_eingabe->text(), QStringLiteral("10c"));  // an ordinary character
    }
  }

  void typingReplacesTheSelection() {
    QVERIFY(FocusByTab(w.get(), form.e_vol));
    // Arriving by Tab selects the initial "0". The first digit therefore replaces it and the
    // second is added: "0", "4", "42".
    QCOMPARE(form.e_vol->selectedText(), QStringLiteral("0"));
    Key(w.get(), Qt::Key_4);
    Key(w.get(), Qt::Key_2);
    QCOMPARE(form.e_vol->text(), QStringLiteral("42"));
  }

  void ctrlASelectsAll() {
    QVERIFY(FocusByTab(w.get(), form.e_seitenf));
    form.e_seitenf->setText(QStringLiteral("abc"));
    // Placing the caret clears the selection, so what is selected afterwards comes from Ctrl+A.
    form.e_seitenf->setCursorPosition(1);
    Key(w.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(form.e_seitenf->selectedText(), QStringLiteral("abc"));
  }

  void mouseClickOnButton() {
    QTest::mousePress(form.b_berechne, Qt::LeftButton);
    // The press already moves the focus, while the calculation waits for the release.
    QCOMPARE(Focused(), QStringLiteral("b_berechne"));
    QVERIFY(!Computed());
    QTest::mouseRelease(form.b_berechne, Qt::LeftButton);
    QVERIFY(Computed());
  }

  void mouseReleasedOffTheButtonPressesNothing() {
    QTest::mousePress(form.BitBtn1, Qt::LeftButton);
    // The point is relative to the button, so negative values lie above and to the left of it.
    // Letting go there cancels the press.
    QTest::mouseMove(form.BitBtn1, QPoint(-40, -40));
    QTest::mouseRelease(form.BitBtn1, Qt::LeftButton, {}, QPoint(-40, -40));
    QCOMPARE(closed->count(), 0);
    QVERIFY(w->isVisible());
  }

  // Auto-select.

  void focusByKeyboardSelectsWholeText() {
    form.e_vol->setText(QStringLiteral("12345"));
    // A partial selection from an earlier visit does not survive.
    QVERIFY(FocusByTab(w.get(), form.e_vol));
    // Selects "23" of "12345". Leaving with Tab and coming back with Shift+Tab has to widen this
    // to the whole text.
    form.e_vol->setSelection(1, 2);
    Key(w.get(), Qt::Key_Tab);
    Key(w.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(), QStringLiteral("e_vol"));
    QCOMPARE(form.e_vol->selectedText(), QStringLiteral("12345"));
    QVERIFY(w->AutoSelected(kIdVol));
  }

  void windowActivationSelectsWholeText() {
    // Removes the selection, so the one found at the end must come from the activation.
    form.e_eingabe->setCursorPosition(1);
    auto* other = new QWidget;
    other->show();
    other->activateWindow();
    // Window activation is asynchronous. Without this wait the main window might not have lost it
    // yet, and the second activation would change nothing.
    QVERIFY(QTest::qWaitForWindowActive(other, kHangGuardMs));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get(), kHangGuardMs));
    // Deleted after the main window is active again; doing it earlier could hand activation back
    // by itself and leave the explicit call untested.
    delete other;
    QCOMPARE(Focused(), QStringLiteral("e_eingabe"));
    QCOMPARE(form.e_eingabe->selectedText(), QStringLiteral("10"));
  }

  void clickIntoFieldSelectsOnRelease() {
    form.e_oberf->setText(QStringLiteral("173.21"));
    const QPoint inside(10, form.e_oberf->height() / 2);
    QTest::mousePress(form.e_oberf, Qt::LeftButton, {}, inside);
    QCOMPARE(Focused(), QStringLiteral("e_oberf"));
    // The press gives the focus without selecting, unlike arrival by keyboard; the selection
    // follows on release.
    QVERIFY(!form.e_oberf->hasSelectedText());
    QTest::mouseRelease(form.e_oberf, Qt::LeftButton, {}, inside);
    QCOMPARE(form.e_oberf->selectedText(), QStringLiteral("173.21"));

    // Later clicks place the caret.
    QTest::mouseClick(form.e_oberf, Qt::LeftButton, {},
                      QPoint(form.e_oberf->width() - 4, inside.y()));
    // The field counts as auto-selected since the first release, so this click and the next one
    // just place the caret.
    QVERIFY(!form.e_oberf->hasSelectedText());
    QTest::mouseClick(form.e_oberf, Qt::LeftButton, {}, inside);
    QVERIFY(!form.e_oberf->hasSelectedText());

    // Enter selects again.
    Key(w.get(), Qt::Key_Return);
    QCOMPARE(form.e_oberf->selectedText(), QStringLiteral("173.21"));

    // Leaving the field clears its auto-select: the next click selects again.
    Key(w.get(), Qt::Key_Tab);
    // The state is cleared on leaving, which is why the click below behaves like a first click.
    QVERIFY(!w->AutoSelected(kIdOberf));
    QTest::mouseClick(form.e_oberf, Qt::LeftButton, {}, inside);
    QCOMPARE(form.e_oberf->selectedText(), QStringLiteral("173.21"));
  }

  void releaseOutsideTheFieldSelectsNothing() {
    const QPoint inside(10, form.e_vol->height() / 2);
    // 30 pixels past the right edge at the same height, so the release misses the field although
    // the press was inside.
    const QPoint outside(form.e_vol->width() + 30, inside.y());
    QTest::mousePress(form.e_vol, Qt::LeftButton, {}, inside);
    QTest::mouseMove(form.e_vol, outside);
    QTest::mouseRelease(form.e_vol, Qt::LeftButton, {}, outside);
    QCOMPARE(Focused(), QStringLiteral("e_vol"));
    // Checks the state and not the selected text, because dragging across a field can itself
    // select part of it.
    QVERIFY(!w->AutoSelected(kIdVol));
  }

  void closingAPopupMenuKeepsTheSelection() {
    form.e_eingabe->setCursorPosition(1);
    QVERIFY(!form.e_eingabe->hasSelectedText());
    QMenu menu;
    menu.addAction(QStringLiteral("Paste"));
    // popup() returns at once, unlike exec(), so the test can wait for the menu and close it
    // itself.
    menu.popup(form.e_eingabe->mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY_WITH_TIMEOUT(menu.isVisible(), kHangGuardMs);
    menu.close();
    QTRY_COMPARE_WITH_TIMEOUT(Focused(), QStringLiteral("e_eingabe"), kHangGuardMs);
    // The focus coming back from a menu must not count as a new arrival: otherwise the whole text
    // would be selected and a paste at the caret would replace it.
    QVERIFY(!form.e_eingabe->hasSelectedText());
    QCOMPARE(form.e_eingabe->cursorPosition(), 1);
  }

  void otherButtonsDoNotAutoSelect() {
    // Only the left button's release selects.
    Key(w.get(), Qt::Key_Tab);
    // The left button serves as the control case: it shows that the field does select after being
    // left with Tab. The second Tab then clears the state again before the middle button is tried.
    QTest::mousePress(form.e_eingabe, Qt::LeftButton);
    QTest::mouseRelease(form.e_eingabe, Qt::LeftButton);
    QCOMPARE(form.e_eingabe->selectedText(), QStringLiteral("10"));
    Key(w.get(), Qt::Key_Tab);
    QTest::mouseClick(form.e_eingabe, Qt::MiddleButton);
    // The focus alone is no proof here, so the state is read: it has to stay cleared after the
    // middle button's release.
    QVERIFY(!w->AutoSelected(kIdEingabe));
  }
};

TETRAEDER_UI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
