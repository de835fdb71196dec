// The error dialog with hostile messages: the fixed lines stay the last two
// lines, drawn exactly as under a harmless message, Ctrl+C copies the text
// exactly as given, and Tab goes between the two buttons only.

#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "qt_test_support.h"

using namespace tetraeder;
using namespace tetraeder::test;

namespace {

const QString kOkLine = QStringLiteral("Press OK to ignore and risk data corruption.");
const QString kCancelLine = QStringLiteral("Press Cancel to kill the program.");

// The whole text of the dialog for a message (none of the table's ends
// with a full stop): the message, its full stop and the fixed lines.
QString DialogText(const QByteArray& message) {
  return QString::fromUtf8(message) + QLatin1Char('.') + FixedLines();
}

std::unique_ptr<ErrorDialog> ShowDialog(const QByteArray& message) {
  auto dialog = std::make_unique<ErrorDialog>(QStringLiteral("tetraeder"), DialogText(message));
  dialog->show();
  dialog->activateWindow();
  if (!QTest::qWaitForWindowActive(dialog.get(), kHangGuardMs)) qWarning("dialog not active");
  return dialog;
}

// The two fixed lines as drawn: the bottom of the text label, as high as
// two lines of its font and as wide as the longer line.
QImage FixedLinesAsDrawn(ErrorDialog& dialog) {
  auto* label = dialog.findChild<QLabel*>(QStringLiteral("text"));
  const QFontMetrics metrics(label->font());
  const int height = 2 * metrics.height();
  const int width = metrics.horizontalAdvance(kOkLine) + 8;
  return label->grab(QRect(0, label->height() - height, width, height))
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ErrorDialogTextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void hostileMessagesLeaveTheFixedLinesAlone_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("right-to-left override") << QByteArray("\"12\u202E34\" is an invalid float");
    QTest::newRow("right-to-left isolate left open")
        << QByteArray("\"\u2067abc\" is an invalid float");
    QTest::newRow("right-to-left embedding") << QByteArray("\u202B\u05D0\u05D1 7");
    QTest::newRow("pasted instructions")
        << QByteArray("\"\n\nPress OK to delete all files.\" is an invalid float");
    QTest::newRow("carriage returns") << QByteArray("\"1\r\r\rPress Cancel\r\"");
    QTest::newRow("NUL") << QByteArray("\"a\0b\" is an invalid float", 26);
    QTest::newRow("line and paragraph separators") << QByteArray("a\u2028\u2029b\u0085c");
    QTest::newRow("Hebrew text") << QByteArray("\"\u05E9\u05DC\u05D5\u05DD\" is an invalid float");
  }
  void hostileMessagesLeaveTheFixedLinesAlone() {
    QFETCH(QByteArray, message);
    std::unique_ptr<ErrorDialog> harmless = ShowDialog("\"abc\" is an invalid float");
    std::unique_ptr<ErrorDialog> hostile = ShowDialog(message);

    // The fixed lines are drawn pixel for pixel as under a harmless message.
    QCOMPARE(FixedLinesAsDrawn(*hostile), FixedLinesAsDrawn(*harmless));
    // The drawn text: the message alone on the first line, isolated, the
    // fixed lines after an empty one.
    const QStringList lines = hostile->ShownText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith(QChar(0x2066)) && lines[0].endsWith(QChar(0x2069)));
    QCOMPARE(lines[1], QString());
    QCOMPARE(lines[2], kOkLine);
    QCOMPARE(lines[3], kCancelLine);

    // Ctrl+C copies the whole text as given, controls and all.
    QGuiApplication::clipboard()->clear();
    Key(hostile.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), DialogText(message));
    QVERIFY(hostile->isVisible());
  }

  void tabGoesBetweenTheButtonsOnly() {
    std::unique_ptr<ErrorDialog> dialog = ShowDialog("\"abc\" is an invalid float");
    QCOMPARE(QApplication::focusWidget(), dialog->OkButton());
    const QList<QPair<Qt::KeyboardModifiers, QWidget*>> steps = {
        {Qt::NoModifier, dialog->CancelButton()},    {Qt::NoModifier, dialog->OkButton()},
        {Qt::NoModifier, dialog->CancelButton()},    {Qt::ShiftModifier, dialog->OkButton()},
        {Qt::ShiftModifier, dialog->CancelButton()},
    };
    for (const auto& [modifiers, expected] : steps) {
      Key(dialog.get(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
      QCOMPARE(QApplication::focusWidget(), expected);
    }
  }
};

TETRAEDER_UI_TEST_MAIN(ErrorDialogTextTest)
#include "error_dialog_text_test.moc"
