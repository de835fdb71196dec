// The main window as the form and its defaults make it: geometry, controls,
// texts, colours, fonts, tab order, the close button, the compute action.

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/application_title.h"
#include "icons.h"
#include "numtext/numtext.h"
#include "qt_test_support.h"
#include "support/scoped_format_settings.h"

using namespace tetraeder;
using namespace tetraeder::test;

namespace {

// Relative luminance of an sRGB colour, as the WCAG contrast ratio uses it.
double RelativeLuminance(QColor colour) {
  // Undoes the sRGB transfer curve. The straight piece applies up to 0.04045, so to channels 0 to
  // 10 (10 / 255 is about 0.039); from 11 on the power curve takes over.
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white gives 1, black 0 and pure yellow 0.2126 + 0.7152 = 0.9278.
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

// Symmetric in its arguments, since the lighter colour always goes on top. The result runs from 1
// (equal luminance) to 21 (black and white); black on yellow gives 0.9778 / 0.05, about 19.6.
double ContrastRatio(QColor a, QColor b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text pixels of a widget as drawn: those that change when its text is
// taken away. Of them, the one that stands out most from the background
// under it is the text colour itself (the others are its anti-aliased
// edges).
struct DrawnText {
  QColor colour;
  QColor background;
  // Below every real ratio, which is at least 1, so the first text pixel found always replaces it.
  double contrast = 0;  // 0: no text pixel at all
};

// A template because QLabel and QLineEdit share text() and setText() by name only, not through a
// base class. Grabs the widget with and without its text and compares the two images pixel by
// pixel, so frame and background cancel out.
template <typename TextWidget>
DrawnText Drawn(TextWidget* widget) {
  const QString text = widget->text();
  const QImage withText = widget->grab().toImage();
  widget->setText(QString());
  const QImage without = widget->grab().toImage();
  // Puts the text back before anything is evaluated, so the caller finds it unchanged. In a line
  // edit, setText() also drops a selection and moves the cursor to the end.
  widget->setText(text);
  DrawnText drawn;
  for (int y = 0; y < withText.height(); ++y) {
    for (int x = 0; x < withText.width(); ++x) {
      const QColor fore = withText.pixelColor(x, y);
      const QColor back = without.pixelColor(x, y);
      if (fore == back) continue;
      // Strictly greater: among equally strong pixels the first one in row order stays.
      if (const double ratio = ContrastRatio(fore, back); ratio > drawn.contrast) {
        drawn = {fore, back, ratio};
      }
    }
  }
  return drawn;
}

// A dark palette that names its roles one at a time instead of letting Qt derive them from a
// button colour.
QPalette DarkPaletteRoleByRole() {
  QPalette p;
  const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xee, 0xee, 0xee);
  // Active and Inactive get the same colours, so what a test draws matches the Active colours it
  // compares with, whether or not the window is active at that moment.
  for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Window, window);
    p.setColor(g, QPalette::WindowText, text);
    p.setColor(g, QPalette::Base, base);
    p.setColor(g, QPalette::AlternateBase, window);
    p.setColor(g, QPalette::Text, text);
    p.setColor(g, QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(g, QPalette::ButtonText, text);
    p.setColor(g, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(g, QPalette::HighlightedText, Qt::white);
  }
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  return p;
}

// The constructor takes the button colour first and the window colour second. setColor() without a
// group then fixes the three roles for active, inactive and disabled widgets alike.
QPalette HighContrastPalette() {
  QPalette p(Qt::white, Qt::black);  // white on black, the rest derived
  p.setColor(QPalette::Base, Qt::black);
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::WindowText, Qt::white);
  return p;
}

// Sets the application's palette for a test and puts the old one back.
class ScopedPalette {
 public:
  // The old palette is copied in the initialiser list, before the body replaces it; the other way
  // round the new one would be saved.
  explicit ScopedPalette(const QPalette& palette) : saved_(QApplication::palette()) {
    QApplication::setPalette(palette);
  }
  // Runs also when a failed QCOMPARE or QVERIFY leaves the test function early, so the next test
  // doesn't inherit the palette.
  ~ScopedPalette() { QApplication::setPalette(saved_); }
  // Not copyable: a copy would put the palette back a second time, at the end of its own life.
  ScopedPalette(const ScopedPalette&) = delete;
  ScopedPalette& operator=(const ScopedPalette&) = delete;

 private:
  QPalette saved_;
};

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. init() and cleanup() surround every such run, so no test sees a window
// another has changed.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TfMain> w;
  // Plain pointers into the window, owning nothing. They dangle as soon as w is reset, so whoever
  // replaces w must fill form again.
  WindowControls form{};  // the controls of w
  // Optional, so that it can begin in init() and end in cleanup() and thus lives for one test
  // only. The tests assign DefaultFormatSettings directly in between.
  std::optional<ScopedFormatSettings> settings;

 private Q_SLOTS:
  // The order matters: the settings object is in place before the window is created, and the
  // controls can only be looked up once the window exists.
  void init() {
    settings.emplace(DefaultFormatSettings);
    w.reset(ShowMainWindow());
    form = ControlsOf(w.get());
  }
  // Takes down in reverse order: the window goes while the settings object still exists.
  void cleanup() {
    w.reset();
    settings.reset();
  }

  void windowGeometryAndFrame() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Tetraeder"));
    QCOMPARE(w->size(), QSize(433, 251));
    // Measured at the frame, so a title bar or border drawn by the window system counts as part of
    // the window.
    QCOMPARE(w->frameGeometry().topLeft(), QPoint(567, 309));
    QCOMPARE(fMain, w.get());
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Resizable: no fixed size, no limits.
    QCOMPARE(w->minimumSize(), QSize(0, 0));
    QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // Without a layout the children keep their absolute positions; resizingMovesNothing() depends
    // on that.
    QVERIFY(w->layout() == nullptr);
  }

  void controlsInCreationOrder() {
    const QStringList expected = {"Label1",  "Label2",     "e_eingabe", "Label3",
                                  "Label4",  "Label5",     "e_vol",     "e_seitenf",
                                  "e_oberf", "b_berechne", "BitBtn1"};
    QStringList names;
    for (QObject* child : w->children()) {
      // children() also returns objects that are not widgets; these don't count as controls.
      if (child->isWidgetType()) names << child->objectName();
    }
    QCOMPARE(names, expected);
  }

  // One row per control. The stored rectangle is not compared as a whole: controls() takes the
  // position from every row, but width and height by kind of control.
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1"
                            << "QLabel" << QRect(22, 7, 395, 24)
                            << "Berechnungen am regelmäßigen Tetraeder";
    QTest::newRow("Label2") << "Label2"
                            << "QLabel" << QRect(22, 68, 234, 24) << "Eingabe der Kantenlänge";
    QTest::newRow("e_eingabe") << "e_eingabe"
                               << "QLineEdit" << QRect(288, 64, 120, 32) << "0";
    QTest::newRow("Label3") << "Label3"
                            << "QLabel" << QRect(25, 122, 84, 24) << "Volumen:";
    QTest::newRow("Label4") << "Label4"
                            << "QLabel" << QRect(24, 162, 122, 24) << "Seitenfläche:";
    QTest::newRow("Label5") << "Label5"
                            << "QLabel" << QRect(25, 202, 108, 24) << "Oberfläche:";
    QTest::newRow("e_vol") << "e_vol"
                           << "QLineEdit" << QRect(200, 114, 97, 32) << "0";
    QTest::newRow("e_seitenf") << "e_seitenf"
                               << "QLineEdit" << QRect(200, 154, 97, 32) << "0";
    QTest::newRow("e_oberf") << "e_oberf"
                             << "QLineEdit" << QRect(200, 194, 97, 32) << "0";
    QTest::newRow("b_berechne") << "b_berechne"
                                << "QPushButton" << QRect(329, 114, 79, 54) << "Berechne";
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "QPushButton" << QRect(329, 175, 79, 52) << "&Close";
  }
  // Checks what all controls share, then branches by class. Labels may differ slightly in width
  // from the stored size, fields take their height from the style, and buttons must match exactly.
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, stored);
    QFETCH(QString, text);
    QWidget* c = w->findChild<QWidget*>(name);
    QVERIFY(c);
    // className() names the object's own class, so a subclass with its own Q_OBJECT would fail
    // here although qobject_cast accepts it.
    QCOMPARE(c->metaObject()->className(), className.toLatin1());
    QCOMPARE(c->pos(), stored.topLeft());
    QVERIFY(c->isVisible());
    QVERIFY(c->isEnabled());
    QCOMPARE(c->toolTip(), QString());
    const QFont appFont = QApplication::font();
    if (auto* label = qobject_cast<QLabel*>(c)) {
      QCOMPARE(label->text(), text);
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
      QVERIFY(!label->autoFillBackground());  // transparent
      QVERIFY(!label->wordWrap());
      // Sized to its text in the control font. The stored sizes came from the
      // same font's metrics under another renderer: the widths agree within a
      // few per cent (a substitute face is 10 % or more wider), the heights
      // exactly.
      QCOMPARE(label->size(), label->sizeHint());
      // Integer arithmetic, rounded down: for Label1 395 * 6 / 100 allows 23 pixels either way,
      // for Label3 84 * 6 / 100 allows 5.
      QVERIFY2(qAbs(label->width() - stored.width()) <= stored.width() * 6 / 100,
               qPrintable(QString::number(label->width())));
      QCOMPARE(label->height(), stored.height());
    } else if (auto* field = qobject_cast<QLineEdit*>(c)) {
      QCOMPARE(field->text(), text);
      QVERIFY(!field->isReadOnly());
      QCOMPARE(field->echoMode(), QLineEdit::Normal);
      QVERIFY(field->hasFrame());
      // The mask removes the vertical bits, which alignment() returns together with the horizontal
      // ones.
      QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
      // QLineEdit's own default is 32767 characters, so the window must raise the limit
      // explicitly.
      QCOMPARE(field->maxLength(), std::numeric_limits<int>::max());
      QCOMPARE(field->width(), stored.width());
      QCOMPARE(field->height(), field->sizeHint().height());
      QVERIFY(field->height() > QFontMetrics(field->font()).height());
      QVERIFY(field->focusPolicy() & Qt::TabFocus);
    } else {
      // Whatever is neither label nor field has to be a push button; any other class ends in the
      // QVERIFY below.
      auto* button = qobject_cast<QPushButton*>(c);
      QVERIFY(button);
      QCOMPARE(button->text(), text);
      QCOMPARE(button->size(), stored.size());
      // Buttons keep the application's font, while labels and fields have the 21 pixel font
      // checked further down.
      QCOMPARE(button->font(), appFont);
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
      QVERIFY(button->focusPolicy() & Qt::TabFocus);
    }
    if (qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c)) {
      const QFont f = c->font();
      QCOMPARE(f.family(), QStringLiteral("Arial"));
      // Where neither Arial nor a face with its metrics is installed, the
      // fallback is sans-serif, not a serif face.
      QVERIFY2(f.families().mid(0, 2) == QStringList({"Arial", "Liberation Sans"}),
               qPrintable(f.families().join(", ")));
      QCOMPARE(f.styleHint(), QFont::SansSerif);
      QCOMPARE(f.pixelSize(), 21);
      QCOMPARE(f.weight(), QFont::Normal);
      QVERIFY(!f.italic());
      QVERIFY(!f.underline());
      // QFont holds what was asked for, QFontInfo what the system actually found. Both are
      // checked, since a request can be right and still be met by another face.
      QCOMPARE(QFontInfo(f).pixelSize(), 21);
      // Arial itself or its metric-compatible face.
      QVERIFY2(QStringList({"Arial", "Liberation Sans"}).contains(QFontInfo(f).family()),
               qPrintable(QFontInfo(f).family()));
    }
  }

  void fieldColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("yellow");
    QTest::newRow("e_eingabe") << "e_eingabe" << false;
    QTest::newRow("e_vol") << "e_vol" << true;
    QTest::newRow("e_seitenf") << "e_seitenf" << true;
    QTest::newRow("e_oberf") << "e_oberf" << true;
  }
  // Checks the colour twice, in the palette and in the drawn image, because a style could ignore
  // the palette.
  void fieldColours() {
    QFETCH(QString, name);
    QFETCH(bool, yellow);
    auto* field = w->findChild<QLineEdit*>(name);
    const QColor base = field->palette().color(QPalette::Active, QPalette::Base);
    if (yellow) {
      QCOMPARE(base, QColor(255, 255, 0));
      QCOMPARE(field->palette().color(QPalette::Inactive, QPalette::Base), QColor(255, 255, 0));
    } else {
      QCOMPARE(base, QApplication::palette().color(QPalette::Active, QPalette::Base));
    }
    // Drawn as such: a pixel inside the frame, away from the text.
    const QImage image = field->grab().toImage();
    // Six pixels in from the right edge at half height: x is 114 in the input field and 91 in a
    // result field. The text is a single left-aligned 0, so nothing is drawn there.
    QCOMPARE(QColor(image.pixel(field->width() - 6, field->height() / 2)), base);
  }

  // The result fields keep black text on their yellow whatever the
  // desktop's colours; everything else keeps the desktop's colours.
  void readableUnderEveryPalette_data() {
    QTest::addColumn<QPalette>("palette");
    // Read while the rows are built, before any row has set a palette of its own, so this is the
    // untouched one.
    QTest::newRow("desktop default") << QApplication::palette();
    QTest::newRow("dark, near-white text") << DarkPaletteRoleByRole();
    QTest::newRow("dark, derived from a dark button colour")
        << QPalette(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    QTest::newRow("high contrast, white on black") << HighContrastPalette();
  }
  void readableUnderEveryPalette() {
    QFETCH(QPalette, palette);
    const ScopedPalette scoped(palette);
    // A window started under that palette, with 10 computed.
    w.reset();
    // The reset above empties w first. This call alone would create the new window while the old
    // one still existed, since the argument is evaluated before the old pointer is deleted.
    w.reset(ShowMainWindow());
    // The pointers taken in init() belonged to the window just destroyed.
    form = ControlsOf(w.get());
    DefaultFormatSettings = TFormatSettings{U'.', U','};
    form.e_eingabe->setText(QStringLiteral("10"));
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    QCOMPARE(form.e_vol->text(), QStringLiteral("117.85"));

    for (QLineEdit* field : {form.e_vol, form.e_seitenf, form.e_oberf}) {
      const DrawnText drawn = Drawn(field);
      qInfo("%s \"%s\": text %s on %s, contrast %.2f : 1", qPrintable(field->objectName()),
            qPrintable(field->text()), qPrintable(drawn.colour.name()),
            qPrintable(drawn.background.name()), drawn.contrast);
      // 7 : 1 is the enhanced contrast level of WCAG for normal text. Black on yellow, at about
      // 19.6, lies far above it.
      QVERIFY2(drawn.contrast >= 7.0, qPrintable(field->objectName()));
      QCOMPARE(drawn.background, QColor(255, 255, 0));
      // Read-only or in an inactive window the text stays black.
      for (const QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(field->palette().color(group, QPalette::Text), QColor(Qt::black));
        QCOMPARE(field->palette().color(group, QPalette::Base), QColor(255, 255, 0));
      }
    }

    // The label and the input field draw in the palette's own colours.
    const DrawnText label = Drawn(form.Label3);
    QCOMPARE(label.colour, palette.color(QPalette::Active, QPalette::WindowText));
    // Works because setText("10") dropped the initial selection; selected text would be drawn in
    // the highlight colours instead.
    const DrawnText input = Drawn(form.e_eingabe);
    QCOMPARE(input.colour, palette.color(QPalette::Active, QPalette::Text));
    QCOMPARE(input.background, palette.color(QPalette::Active, QPalette::Base));
  }

  // With the fonts of the machine, no label runs into the control to its
  // right, and the title line fits the window.
  void labelsClearTheirNeighbours() {
    const struct {
      QLabel* label;
      int limit;  // the left edge of what follows on the right
    } cases[] = {
        {form.Label1, w->width()},        {form.Label2, form.e_eingabe->x()},
        {form.Label3, form.e_vol->x()},   {form.Label4, form.e_seitenf->x()},
        {form.Label5, form.e_oberf->x()},
    };
    for (const auto& c : cases) {
      const int right = c.label->x() + c.label->width();
      // right is the first column after the label, so equality means the two touch without
      // overlapping. With the stored sizes Label1 ends at 22 + 395 = 417 of 433 and Label2 at 256,
      // before the field at 288.
      QVERIFY2(right <= c.limit, qPrintable(QStringLiteral("%1 ends at %2, beyond %3 (%4)")
                                                .arg(c.label->objectName())
                                                .arg(right)
                                                .arg(c.limit)
                                                .arg(QFontInfo(c.label->font()).family())));
    }
  }

  // A selection is only shown while its field has the focus in the active
  // window.
  void selectionHiddenWhileWindowInactive() {
    form.e_vol->setText(QStringLiteral("88888"));
    // With the Tab reason a line edit selects all its text on receiving the focus, which the next
    // line confirms.
    form.e_vol->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.e_vol->selectedText(), QStringLiteral("88888"));
    const QImage shown = form.e_vol->grab().toImage();
    auto* other = new QWidget;
    other->show();
    other->activateWindow();
    // Drawing depends on which window is active, and activation arrives as an event, so the second
    // grab has to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(other, kHangGuardMs));
    QVERIFY(form.e_vol->hasSelectedText());  // kept, only not drawn
    const QImage hidden = form.e_vol->grab().toImage();
    form.e_vol->deselect();
    const QImage plain = form.e_vol->grab().toImage();
    delete other;
    // Guards the comparison after it: if the first image did not differ from the plain one,
    // equality of the other two would prove nothing.
    QVERIFY(shown != plain);
    QCOMPARE(hidden, plain);
  }

  void tabOrder() {
    QStringList chain;
    QWidget* c = form.e_eingabe;
    // Six steps: the five other controls that take Tab, then e_eingabe again, which shows that the
    // chain is closed. Labels and the window itself are part of the focus chain too and are
    // skipped.
    for (int i = 0; i < 6; ++i) {
      c = c->nextInFocusChain();
      while (!(c->focusPolicy() & Qt::TabFocus)) c = c->nextInFocusChain();
      chain << c->objectName();
    }
    QCOMPARE(chain,
             QStringList({"e_vol", "e_seitenf", "e_oberf", "b_berechne", "BitBtn1", "e_eingabe"}));
  }

  void startsWithInputFocusedAndSelected() {
    QCOMPARE(QApplication::focusWidget(), form.e_eingabe);
    QCOMPARE(form.e_eingabe->selectedText(), QStringLiteral("0"));
  }

  void resizingMovesNothing_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(900, 700);
    QTest::newRow("smaller than the controls") << QSize(120, 80);
  }
  void resizingMovesNothing() {
    QFETCH(QSize, size);
    QMap<QString, QRect> before;
    // Keyed by object name, so the comparison after resizing relies on the names being distinct.
    for (QWidget* c : w->findChildren<QWidget*>()) before[c->objectName()] = c->geometry();
    w->resize(size);
    // The window system may carry out a resize later, so the size is awaited before the children
    // are compared. At 120 by 80 the input field, at x = 288, lies wholly outside the window.
    QTRY_COMPARE_WITH_TIMEOUT(w->size(), size, kHangGuardMs);
    for (QWidget* c : w->findChildren<QWidget*>()) QCOMPARE(c->geometry(), before[c->objectName()]);
  }

  void longTextScrollsInsideTheField() {
    const QString longText(40000, QLatin1Char('7'));
    form.e_eingabe->setText(longText);
    // 40000 lies above QLineEdit's default limit of 32767, at which the text would be cut.
    QCOMPARE(form.e_eingabe->text().size(), 40000);  // no length limit
    QCOMPARE(form.e_eingabe->width(), 120);
    form.e_vol->setText(QStringLiteral("117.851.136.000.000,00"));
    QCOMPARE(form.e_vol->width(), 97);
  }

  void closeButtonCaptionAndGlyph() {
    QCOMPARE(form.BitBtn1->text(), QStringLiteral("&Close"));
    QCOMPARE(form.BitBtn1->iconSize(), QSize(16, 16));
    // The window tests link the program's resources.
    QVERIFY(QFile::exists(QStringLiteral(":/glyphs/btn_close.argb")));
    QVERIFY(!form.BitBtn1->icon().isNull());
    // actualSize() can return less than was asked for but never more, so equality shows that the
    // icon really provides 16 by 16.
    QCOMPARE(form.BitBtn1->icon().actualSize(QSize(16, 16)), QSize(16, 16));
  }

  void applicationIconHasAllSizes() {
    QVERIFY(QFile::exists(QStringLiteral(":/icons/tetraeder_16.argb")));
    // Sorted by width, so that the comparison doesn't depend on the order in which the icon lists
    // its sizes.
    const auto sortedSizes = [](const QIcon& icon) {
      QList<QSize> sizes = icon.availableSizes();
      std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
      return sizes;
    };
    QCOMPARE(sortedSizes(ApplicationIcon()),
             QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    // Until the window is on the screen the application carries the small sizes.
    QCOMPARE(sortedSizes(SmallApplicationIcon()), QList<QSize>({{16, 16}, {32, 32}, {48, 48}}));
    QVERIFY(!w->windowIcon().isNull());  // the window shows the application icon
  }

  void closeButtonClosesTheWindow() {
    // The spy must exist before the click, as it records only signals sent after its creation.
    // Closing merely hides the window: w still owns it, and it is read again below.
    QSignalSpy closed(w.get(), &TfMain::Closed);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(closed.count(), 1);
  }

  void compute_data() {
    QTest::addColumn<uint>("decimal");
    QTest::addColumn<uint>("thousands");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("V");
    QTest::addColumn<QString>("S");
    QTest::addColumn<QString>("O");
    // For edge a, V = a³·√2/12, S = a²·√3/4 and O = a²·√3. Each is rounded on its own: four times
    // the printed 43,30 would be 173,20, but 4 · 43.3013 gives 173,21.
    QTest::newRow("10, comma") << uint(U',') << uint(U'.') << "10"
                               << "117,85"
                               << "43,30"
                               << "173,21";
    QTest::newRow("10, point") << uint(U'.') << uint(U',') << "10"
                               << "117.85"
                               << "43.30"
                               << "173.21";
    // The digits are those of single precision. Near 117851130 floats lie 8 apart, so V is
    // 117851136 rather than 117851130.20; S falls on a step of 1/32 (433012.6875) and O on one of
    // 1/8 (1732050.75). Computing in double would print ,20, ,70 and ,81 and fail this row.
    QTest::newRow("1000, comma") << uint(U',') << uint(U'.') << "1000"
                                 << "117.851.136,00"
                                 << "433.012,69"
                                 << "1.732.050,75";
    QTest::newRow("1, comma") << uint(U',') << uint(U'.') << "1"
                              << "0,12"
                              << "0,43"
                              << "1,73";
    // Zero is valid input and gives three zeros, unlike the empty text, which counts as an error.
    QTest::newRow("0, point") << uint(U'.') << uint(U',') << "0"
                              << "0.00"
                              << "0.00"
                              << "0.00";
  }
  void compute() {
    QFETCH(uint, decimal);
    QFETCH(uint, thousands);
    QFETCH(QString, input);
    QFETCH(QString, V);
    QFETCH(QString, S);
    QFETCH(QString, O);
    // Set after init() has already created the window, so the action has to read the separators at
    // the click, not at construction.
    DefaultFormatSettings = TFormatSettings{char32_t(decimal), char32_t(thousands)};
    form.e_eingabe->setText(input);
    // The result fields can be edited, so a computation must replace whatever the user left in
    // them.
    form.e_vol->setText(QStringLiteral("typed by hand"));
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    QCOMPARE(form.e_vol->text(), V);
    QCOMPARE(form.e_seitenf->text(), S);
    QCOMPARE(form.e_oberf->text(), O);
    QCOMPARE(form.e_eingabe->text(), input);  // left exactly as typed
    QCOMPARE(QApplication::focusWidget(), form.b_berechne);
    // A result longer than its field shows its beginning.
    QCOMPARE(form.e_vol->cursorPosition(), 0);
  }

  // The action throws for bad input and writes nothing on the way out.
  void computeWritesNothingOnError_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    // 7e12 cubed is 3.43e38, just above the largest float, about 3.4028e38, although the volume
    // itself, about 4.04e37, would fit. The areas need only the square, 4.9e25, so this row also
    // shows that valid areas are not written when the volume fails.
    QTest::newRow("volume overflows") << "7e12";
  }
  void computeWritesNothingOnError() {
    QFETCH(QString, input);
    DefaultFormatSettings = TFormatSettings{U'.', U','};
    form.e_eingabe->setText(input);
    // Three different markers, so that a write to any one of the fields shows up.
    form.e_vol->setText(QStringLiteral("v"));
    form.e_seitenf->setText(QStringLiteral("s"));
    form.e_oberf->setText(QStringLiteral("o"));
    // Called directly instead of by a click, so that the exception reaches the macro without
    // passing through Qt's event delivery.
    QVERIFY_THROWS_EXCEPTION(tetraeder::Exception, w->b_berechneClick());
    QCOMPARE(form.e_vol->text(), QStringLiteral("v"));
    QCOMPARE(form.e_seitenf->text(), QStringLiteral("s"));
    QCOMPARE(form.e_oberf->text(), QStringLiteral("o"));
    QCOMPARE(form.e_eingabe->text(), input);
  }
};

// Defines main() without a child scenario. The .moc file included next holds the meta-object code
// that Q_OBJECT needs for a class defined in a .cpp file.
TETRAEDER_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
