// The whole window under random use: ten thousand key presses, mouse clicks
// and pastes, each followed by a check of all four fields against a model of
// what they must show; every error dialog is answered with OK (and, in a
// child process, once with Cancel). Then one megabyte pasted into the input
// field and "Berechne": the dialog must come with the whole text and the
// window must stay usable. (How long that takes is measured by
// bench/window_benchmark.cpp.)
//
// The run is reproducible: the seed is printed at the start, and
// TETRAEDER_STRESS_SEED=<number> repeats a run (it also picks the separators).

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QtTest>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "app/form/form.h"
#include "application.h"
#include "errors/exceptions.h"
#include "fp/float_environment.h"
#include "numtext/numtext.h"
#include "qt_test_support.h"
#include "startup.h"
#include "support/scoped_format_settings.h"

using namespace tetraeder;
using namespace tetraeder::test;

namespace {

constexpr int kActions = 10000;
// The child that answers Cancel runs at most this many actions.
constexpr int kChildActions = 3000;
constexpr quint64 kDefaultSeed = 20261215;

struct Separators {
  TFormatSettings settings;
  const char* name;
};

// The seed picks one of these for the whole run; the program reads its
// separators once, so a run keeps them.
const std::array<Separators, 5> kSeparators = {{
    {{U',', U'.'}, "decimal ',' thousands '.'"},
    {{U'.', U','}, "decimal '.' thousands ','"},
    {{U',', U' '}, "decimal ',' thousands space"},
    {{U',', U'\u00A0'}, "decimal ',' thousands no-break space"},
    {{U'.', 0}, "decimal '.' no thousands separator"},
}};

const Separators& SeparatorsFor(quint64 seed) { return kSeparators[seed % kSeparators.size()]; }

QString Char(char32_t c) { return QString::fromUcs4(&c, 1); }

QString FromStd(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// What the compute action must do with an input text, found by the shared
// compute action outside the window: either the three result texts or the
// text of the error dialog.
struct Outcome {
  bool ok = false;
  std::array<QString, 3> results;
  QString dialogText;
};

Outcome Expected(const QString& input) {
  const QByteArray t = input.toUtf8();
  Outcome o;
  try {
    const ResultTexts texts =
        ComputeResultTexts(std::string_view(t.constData(), static_cast<size_t>(t.size())));
    o.results = {FromStd(texts.vol), FromStd(texts.seitenf), FromStd(texts.oberf)};
    o.ok = true;
  } catch (const Exception& e) {
    QString message = FromStd(e.Message());
    if (!message.isEmpty() && !message.endsWith(QLatin1Char('.'))) message += QLatin1Char('.');
    o.dialogText = message + FixedLines();
  }
  return o;
}

// Short, printable form of a text for the action log.
QString Shown(const QString& text) {
  QString s = text.left(40);
  s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  s.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
  if (text.size() > 40) s += QStringLiteral("...(%1 chars)").arg(text.size());
  return QLatin1Char('"') + s + QLatin1Char('"');
}

// Drives one main window with random input and checks it after every step.
// Failures are collected here rather than through QTest, so that the same
// driver runs in a child process too.
class StressDriver {
 public:
  struct Counts {
    int actions = 0, keys = 0, clicks = 0, pastes = 0;
    int computes = 0, computedOk = 0, dialogs = 0, answeredByClick = 0, answeredByEnter = 0;
  };

  StressDriver(TfMain* window, quint64 seed, int cancelAtDialog = 0)
      : w_(window),
        form_(ControlsOf(window)),
        rng_(seed),
        separators_(SeparatorsFor(seed).settings),
        cancelAtDialog_(cancelAtDialog),
        fields_{form_.e_eingabe, form_.e_vol, form_.e_seitenf, form_.e_oberf} {
    QObject::connect(form_.b_berechne, &QPushButton::clicked, &context_,
                     [this] { ++computeClicks_; });
    QObject::connect(w_, &TfMain::Closed, &context_,
                     [this] { Fail(QStringLiteral("the window closed")); });
    model_ = Texts();
  }

  // Runs `actions` random actions; false at the first failure.
  bool Run(int actions) {
    DialogWatch watch([this](ErrorDialog* d) { OnDialog(d); }, 0, 0);
    for (int i = 0; i < actions && failure_.isEmpty() && !cancelled_; ++i) Step(i);
    return failure_.isEmpty();
  }

  const Counts& Count() const { return counts_; }
  bool Cancelled() const { return cancelled_; }

  // The failure with the actions that led to it.
  QString Report() const {
    QString text = failure_ + QStringLiteral("\nlast actions:");
    for (const QString& line : history_) text += QStringLiteral("\n  ") + line;
    return text;
  }

 private:
  enum class Compute { No, Yes };

  // The four texts, in the order e_eingabe, e_vol, e_seitenf, e_oberf.
  std::array<QString, 4> Texts() const {
    return {fields_[0]->text(), fields_[1]->text(), fields_[2]->text(), fields_[3]->text()};
  }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T, size_t N>
  T Pick(const std::array<T, N>& items) {
    return items[static_cast<size_t>(Below(static_cast<int>(N)))];
  }

  void Fail(const QString& what) {
    if (failure_.isEmpty()) {
      failure_ = QStringLiteral("action %1: %2").arg(counts_.actions).arg(what);
    }
  }
  void Expect(bool condition, const QString& what) {
    if (!condition) Fail(what);
  }
  void Log(const QString& line) {
    history_.push_back(QStringLiteral("#%1 ").arg(counts_.actions) + line);
    if (history_.size() > 25) history_.pop_front();
  }

  int FieldIndex(const QWidget* widget) const {
    for (int i = 0; i < 4; ++i) {
      if (fields_[i] == widget) return i;
    }
    return -1;
  }

  // ---- texts for typing and pasting ----

  QString Digits(int n) {
    QString s;
    for (int i = 0; i < n; ++i) s += QLatin1Char(static_cast<char>('0' + Below(10)));
    return s;
  }

  // Mostly texts that the program accepts, under the run's separators.
  QString NumberText() {
    const QString ds = Char(separators_.DecimalSeparator);
    switch (Below(12)) {
      case 0:
        return Pick(
            std::array<QString, 8>{"0", "-0", "7e12", "1e39", "1e-50", "3,5", "2.5", "1e616"});
      case 1:
        return QStringLiteral("  ") + Digits(Between(1, 4)) + QStringLiteral("\t\r\n");
      case 2:
        return Digits(Between(1, 3)) + QLatin1Char(Chance(50) ? 'e' : 'E') +
               (Chance(50) ? QStringLiteral("-") : QStringLiteral("+")) + Digits(Between(1, 2));
      case 3:
        return ds + Digits(Between(1, 5));
      case 4:
        return Digits(Between(1, 3)) + ds;
      default: {
        QString s;
        if (Chance(15)) s += QLatin1Char(Chance(70) ? '-' : '+');
        s += Digits(Between(1, 6));
        if (Chance(60)) s += ds + Digits(Between(1, 4));
        if (Chance(10)) s += QLatin1Char('e') + Digits(1);
        return s;
      }
    }
  }

  QString GarbageChar() {
    static const std::array<QString, 28> kOthers = {
        "\u00E4",     "\u00F6",     "\u00FC", "\u00C4", "\u00DF", "\u20AC", "\u00B0",
        "\u00B5",     "\u00B2",     "\u00BD", "\u00D7", "\u4E2D", "\u6587", "\u0301",
        "\U0001F600", "\U0001D7D8", "\u00A0", "\u202F", "\u2212", "\uFF10", "\u0660",
        "\u200B",     "\u05D0",     "\u0627", "\u2028", "\uFFFD", "\u00AD", "\u00A7"};
    static const char kAscii[] =
        "abcxyzABCXYZeE0123456789 ,.;:-+%$&'\"<>/\\()[]{}#*?!~^|=_@`\t\n\r";
    if (Chance(25)) return Pick(kOthers);
    return QString(QLatin1Char(kAscii[Below(sizeof(kAscii) - 1)]));
  }

  QString Garbage(int length) {
    QString s;
    while (s.size() < length) s += GarbageChar();
    return s;
  }

  QString PercentText() {
    static const std::array<QString, 9> kParts = {"%s",   "%d",   "%n", "%1",    "%%",
                                                  "%.2f", "100%", "%",  "%x%s%p"};
    QString s;
    const int n = Between(1, 4);
    for (int i = 0; i < n; ++i) s += Chance(60) ? Pick(kParts) : NumberText();
    return s;
  }

  QString LongText() {
    switch (Below(4)) {
      case 0:
        return Digits(Between(200, 3000));
      case 1:
        return Garbage(Between(200, 3000));
      case 2:
        return QString(Between(250, 400), QLatin1Char(' ')) + NumberText();
      default:
        return QString(Between(200, 2000), QLatin1Char('9')) + Char(separators_.DecimalSeparator) +
               Digits(5);
    }
  }

  QString PasteText() {
    const int r = Below(100);
    if (r < 45) return NumberText();
    if (r < 65) return Garbage(Between(1, 30));
    if (r < 75) return PercentText();
    if (r < 85) return NumberText() + GarbageChar() + NumberText();
    if (r < 92) return LongText();
    if (r < 96) return QString();
    return QStringLiteral("\n") + NumberText() + QStringLiteral("\n");
  }

  // ---- the field model ----

  // Whether a field takes a key's text: printable characters, formatting
  // characters (zero-width space, soft hyphen), private use and surrogate
  // pairs; no control characters.
  static bool TakesText(const QString& text) {
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format || c.isPrint() ||
        c.category() == QChar::Other_PrivateUse) {
      return true;
    }
    return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
  }

  // The text a field must show after `inserted` replaces its selection or
  // goes in at the caret.
  static QString Inserted(const QLineEdit* f, const QString& inserted) {
    const QString t = f->text();
    if (f->hasSelectedText()) {
      return t.left(f->selectionStart()) + inserted +
             t.mid(f->selectionStart() + f->selectionLength());
    }
    return t.left(f->cursorPosition()) + inserted + t.mid(f->cursorPosition());
  }

  // Backspace removes the selection, else the character before the caret
  // (a surrogate pair as one).
  static QString AfterBackspace(const QLineEdit* f) {
    const QString t = f->text();
    if (f->hasSelectedText()) return Inserted(f, QString());
    const int c = f->cursorPosition();
    if (c == 0) return t;
    const int n = (c >= 2 && t.at(c - 1).isLowSurrogate() && t.at(c - 2).isHighSurrogate()) ? 2 : 1;
    return t.left(c - n) + t.mid(c);
  }

  // Delete removes the selection, else the grapheme after the caret.
  static QString AfterDelete(const QLineEdit* f) {
    const QString t = f->text();
    if (f->hasSelectedText()) return Inserted(f, QString());
    const int c = f->cursorPosition();
    if (c >= t.size()) return t;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, t);
    graphemes.setPosition(c);
    const qsizetype next = graphemes.toNextBoundary();
    return t.left(c) + t.mid(next < 0 ? t.size() : next);
  }

  // ---- actions ----

  QWindow* Handle() const { return w_->windowHandle(); }

  void Step(int index) {
    counts_.actions = index + 1;
    QWidget* focus = w_->focusWidget();
    const int fieldIndex = FieldIndex(focus);
    QLineEdit* field = fieldIndex >= 0 ? fields_[fieldIndex] : nullptr;
    const bool onCompute = focus == form_.b_berechne;
    const bool onClose = focus == form_.BitBtn1;

    std::array<QString, 4> expected = model_;
    Compute compute = Compute::No;
    QString description;
    std::function<void()> act;

    const int r = Below(1000);
    if (r < 360) {
      // A character key. No C or c on a button (it closes the window).
      QString text;
      do {
        const int k = Below(100);
        if (k < 45) {
          text = QString(QLatin1Char(static_cast<char>('0' + Below(10))));
        } else if (k < 75)
          text = Pick(std::array<QString, 8>{",", ".", "e", "E", "-", "+", " ", "%"});
        else if (k < 92)
          text = QString(QLatin1Char(static_cast<char>((Chance(50) ? 'a' : 'A') + Below(26))));
        else
          text = GarbageChar();
      } while ((onCompute || onClose) &&
               text.compare(QStringLiteral("c"), Qt::CaseInsensitive) == 0);
      // Space on the close button would press it.
      if (onClose && text == QStringLiteral(" ")) text = QStringLiteral("5");
      if (field && TakesText(text)) expected[fieldIndex] = Inserted(field, text);
      if (onCompute && text == QStringLiteral(" ")) compute = Compute::Yes;
      description = QStringLiteral("type %1").arg(Shown(text));
      act = [this, text] {
        const QChar c = text.at(0);
        if (text.size() == 1 && c.unicode() < 128 && c.isPrint()) {
          QTest::keyClick(Handle(), c.toLatin1());
        } else {
          QTest::sendKeyEvent(QTest::Click, Handle(), Qt::Key_unknown, text, Qt::NoModifier);
        }
        ++counts_.keys;
      };
    } else if (r < 560) {
      // A key that moves, selects, deletes or presses.
      struct K {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
      };
      static const std::array<K, 20> kKeys = {{
          {Qt::Key_Tab, Qt::NoModifier, "Tab"},
          {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
          {Qt::Key_Left, Qt::NoModifier, "Left"},
          {Qt::Key_Right, Qt::NoModifier, "Right"},
          {Qt::Key_Up, Qt::NoModifier, "Up"},
          {Qt::Key_Down, Qt::NoModifier, "Down"},
          {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
          {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
          {Qt::Key_Home, Qt::NoModifier, "Home"},
          {Qt::Key_End, Qt::NoModifier, "End"},
          {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
          {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
          {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
          {Qt::Key_Delete, Qt::NoModifier, "Delete"},
          {Qt::Key_Return, Qt::NoModifier, "Enter"},
          {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
          {Qt::Key_Space, Qt::NoModifier, "Space"},
          {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
          {Qt::Key_Escape, Qt::NoModifier, "Escape"},
          {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
      }};
      K k = Pick(kKeys);
      const bool presses =
          k.key == Qt::Key_Return || k.key == Qt::Key_Enter || k.key == Qt::Key_Space;
      // Enter or Space on the close button would press it.
      if (onClose && presses) k = kKeys[0];
      if (field) {
        if (k.key == Qt::Key_Backspace) expected[fieldIndex] = AfterBackspace(field);
        if (k.key == Qt::Key_Delete) expected[fieldIndex] = AfterDelete(field);
        if (k.key == Qt::Key_Space) expected[fieldIndex] = Inserted(field, QStringLiteral(" "));
      }
      if (onCompute && presses) compute = Compute::Yes;
      description = QString::fromLatin1(k.name);
      act = [this, k] {
        Key(w_, k.key, k.modifiers);
        ++counts_.keys;
      };
    } else if (r < 650) {
      // A paste through the clipboard into whatever has the focus.
      const QString text = Chance(90) ? PasteText() : QGuiApplication::clipboard()->text();
      if (field) expected[fieldIndex] = Inserted(field, text);
      description = QStringLiteral("paste %1").arg(Shown(text));
      act = [this, text] {
        QGuiApplication::clipboard()->setText(text);
        Key(w_, Qt::Key_V, Qt::ControlModifier);
        ++counts_.pastes;
      };
    } else if (r < 670) {
      // Cut: the selection goes to the clipboard.
      if (field && field->hasSelectedText()) expected[fieldIndex] = Inserted(field, QString());
      description = QStringLiteral("Ctrl+X");
      act = [this] {
        Key(w_, Qt::Key_X, Qt::ControlModifier);
        ++counts_.keys;
      };
    } else if (r < 780) {
      // A click into one of the fields.
      QLineEdit* target = fields_[static_cast<size_t>(Chance(60) ? 0 : Between(1, 3))];
      const QPoint at(Between(2, target->width() - 3), Between(2, target->height() - 3));
      description =
          QStringLiteral("click %1 at %2,%3").arg(target->objectName()).arg(at.x()).arg(at.y());
      act = [this, target, at] {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        ++counts_.clicks;
      };
    } else if (r < 940) {
      // A click on "Berechne", away from its edge.
      QPushButton* b = form_.b_berechne;
      const QPoint at(Between(4, b->width() - 5), Between(4, b->height() - 5));
      compute = Compute::Yes;
      description = QStringLiteral("click b_berechne at %1,%2").arg(at.x()).arg(at.y());
      act = [this, b, at] {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, at);
        ++counts_.clicks;
      };
    } else {
      // A click anywhere in the window but on the close button and the
      // edge of "Berechne" (where it is a matter of pixels whether it presses).
      QPoint at;
      QWidget* target = nullptr;
      for (;;) {
        at = QPoint(Below(w_->width()), Below(w_->height()));
        target = w_->childAt(at);
        if (form_.BitBtn1->geometry().adjusted(-3, -3, 3, 3).contains(at)) continue;
        const QRect b = form_.b_berechne->geometry();
        if (b.adjusted(-3, -3, 3, 3).contains(at) && !b.adjusted(4, 4, -4, -4).contains(at)) {
          continue;
        }
        break;
      }
      if (target == form_.b_berechne) compute = Compute::Yes;
      description = QStringLiteral("click window at %1,%2 (%3)")
                        .arg(at.x())
                        .arg(at.y())
                        .arg(target ? target->objectName() : QStringLiteral("background"));
      act = [this, at] {
        QTest::mouseClick(w_, Qt::LeftButton, Qt::NoModifier, at);
        ++counts_.clicks;
      };
    }

    Log(description +
        QStringLiteral(" [focus %1]").arg(focus ? focus->objectName() : QStringLiteral("none")));

    Outcome outcome;
    if (compute == Compute::Yes) {
      outcome = Expected(model_[0]);
      if (outcome.ok) {
        expected = {model_[0], outcome.results[0], outcome.results[1], outcome.results[2]};
      }
    }

    computeClicks_ = 0;
    seenDialogText_.clear();
    fieldsWhileDialog_ = {};
    const int dialogsBefore = counts_.dialogs;
    act();
    QCoreApplication::processEvents();
    if (cancelled_) {
      // The program went on after Cancel.
      Fail(QStringLiteral("control came back after Cancel"));
      return;
    }
    if (!failure_.isEmpty()) return;

    // The window itself.
    Expect(w_->isVisible(), QStringLiteral("the window is no longer visible"));
    Expect(!VisibleErrorDialog(), QStringLiteral("an error dialog is still open"));
    Application* app = Application::Instance();
    Expect(app && !app->Reporter().ReportInProgress() && !app->Reporter().ErrorDialogsOff(),
           QStringLiteral("the error reporter did not return to its idle state"));

    // The compute action ran exactly when it had to, with the right outcome.
    const int dialogs = counts_.dialogs - dialogsBefore;
    if (compute == Compute::Yes) {
      ++counts_.computes;
      if (computeClicks_ != 1) {
        Fail(
            QStringLiteral("\"Berechne\" was pressed %1 times, expected once").arg(computeClicks_));
      }
      if (outcome.ok) {
        ++counts_.computedOk;
        if (dialogs != 0) {
          Fail(QStringLiteral("an error dialog for the valid input %1").arg(Shown(model_[0])));
        }
        for (int i = 1; i < 4; ++i) {
          if (fields_[i]->cursorPosition() != 0) {
            Fail(QStringLiteral("%1 does not show its result from the beginning")
                     .arg(fields_[i]->objectName()));
          }
        }
      } else {
        if (dialogs != 1) {
          Fail(QStringLiteral("%1 error dialogs for the input %2, expected one")
                   .arg(dialogs)
                   .arg(Shown(model_[0])));
        } else if (seenDialogText_ != outcome.dialogText) {
          Fail(QStringLiteral("dialog text %1, expected %2")
                   .arg(Shown(seenDialogText_), Shown(outcome.dialogText)));
        }
        Expect(fieldsWhileDialog_ == model_,
               QStringLiteral("the fields changed before the dialog opened"));
        if (w_->focusWidget() != form_.b_berechne) {
          Fail(QStringLiteral("after OK the focus is on %1, not on b_berechne")
                   .arg(w_->focusWidget() ? w_->focusWidget()->objectName()
                                          : QStringLiteral("nothing")));
        }
      }
    } else {
      Expect(computeClicks_ == 0, QStringLiteral("\"Berechne\" was pressed by this action"));
      Expect(dialogs == 0, QStringLiteral("an error dialog without a computation"));
    }

    // All four fields as the model says: the three results always from one
    // computation, whatever was typed in between.
    const std::array<QString, 4> now = Texts();
    static const char* const kNames[] = {"e_eingabe", "e_vol", "e_seitenf", "e_oberf"};
    for (int i = 0; i < 4; ++i) {
      if (now[i] != expected[i]) {
        Fail(QStringLiteral("%1 shows %2, expected %3")
                 .arg(QLatin1String(kNames[i]), Shown(now[i]), Shown(expected[i])));
      }
    }
    model_ = now;
  }

  void OnDialog(ErrorDialog* d) {
    ++counts_.dialogs;
    seenDialogText_ = d->Text();
    fieldsWhileDialog_ = Texts();
    if (cancelAtDialog_ > 0 && counts_.dialogs == cancelAtDialog_) {
      Say(QStringLiteral("cancel: dialog %1 at action %2")
              .arg(counts_.dialogs)
              .arg(counts_.actions));
      QTest::mouseClick(d->CancelButton(), Qt::LeftButton);
      cancelled_ = true;
      return;
    }
    if (Chance(50)) {
      QTest::mouseClick(d->OkButton(), Qt::LeftButton);
      ++counts_.answeredByClick;
    } else {
      Key(d, Qt::Key_Return);
      ++counts_.answeredByEnter;
    }
    if (d->isVisible()) {
      Fail(QStringLiteral("the dialog stayed open after OK"));
      d->accept();
    }
  }

  TfMain* w_;
  WindowControls form_;  // the controls of w_
  std::mt19937_64 rng_;
  TFormatSettings separators_;
  int cancelAtDialog_;
  std::array<QLineEdit*, 4> fields_;
  std::array<QString, 4> model_;
  QObject context_;
  Counts counts_;
  int computeClicks_ = 0;
  QString seenDialogText_;
  std::array<QString, 4> fieldsWhileDialog_;
  bool cancelled_ = false;
  QString failure_;
  std::deque<QString> history_;
};

quint64 SeedFromEnvironment(bool* ok) {
  *ok = true;
  const QByteArray value = qgetenv("TETRAEDER_STRESS_SEED");
  if (value.isEmpty()) return kDefaultSeed;
  return value.trimmed().toULongLong(ok, 0);
}

// The child: the real program, random use until the chosen dialog, which is
// answered with Cancel. The program must end there with exit code 0.
int Child(int argc, char** argv, const QString& name) {
  if (name != QStringLiteral("cancel") || argc < 4) return 99;
  const quint64 seed = QByteArray(argv[3]).toULongLong();
  return RunProgram(argc, argv, [seed] {
    DefaultFormatSettings = SeparatorsFor(seed).settings;
    if (!QTest::qWaitForWindowActive(fMain, kHangGuardMs)) {
      Say(QStringLiteral("failure: the window did not become active"));
    }
    StressDriver driver(fMain, seed, 1 + static_cast<int>(seed % 7));
    if (!driver.Run(kChildActions)) {
      Say(QStringLiteral("failure: ") + driver.Report());
    } else {
      Say(QStringLiteral("failure: no Cancel within %1 actions").arg(kChildActions));
    }
    QCoreApplication::exit(3);
  });
}

}  // namespace

class StressTest : public QObject {
  Q_OBJECT

 private:
  quint64 seed_ = kDefaultSeed;
  std::optional<ScopedFormatSettings> settings_;

  // A result below 1000 as the window shows it under the run's separators,
  // written with "." as its decimal separator.
  QString WithTheRunsDecimalSeparator(const char* text) const {
    return QString::fromLatin1(text).replace(QLatin1Char('.'),
                                             Char(SeparatorsFor(seed_).settings.DecimalSeparator));
  }

 private Q_SLOTS:
  void initTestCase() {
    bool ok = false;
    seed_ = SeedFromEnvironment(&ok);
    QVERIFY2(ok, "TETRAEDER_STRESS_SEED is not a number");
    SilencePlatformNoise();
    InitFloatEnvironment();
    settings_.emplace(SeparatorsFor(seed_).settings);
    qInfo("seed %llu (TETRAEDER_STRESS_SEED=%llu repeats this run), separators: %s",
          static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(seed_),
          SeparatorsFor(seed_).name);
  }
  void cleanupTestCase() { settings_.reset(); }

  void randomUse() {
    std::unique_ptr<TfMain> w(ShowMainWindow());
    const WindowControls form = ControlsOf(w.get());
    QVERIFY(w->isActiveWindow());
    StressDriver driver(w.get(), seed_);
    const bool passed = driver.Run(kActions);
    const StressDriver::Counts& c = driver.Count();
    qInfo(
        "%d actions: %d keys, %d clicks, %d pastes; %d computations checked (%d with "
        "results, %d errors); %d dialogs answered with OK (%d by click, %d by Enter)",
        c.actions, c.keys, c.clicks, c.pastes, c.computes, c.computedOk, c.computes - c.computedOk,
        c.dialogs, c.answeredByClick, c.answeredByEnter);
    QVERIFY2(passed, qPrintable(driver.Report()));
    // The run must have reached both outcomes of the compute action often.
    QVERIFY2(c.computedOk >= 100, "too few successful computations to mean anything");
    QVERIFY2(c.computes - c.computedOk >= 100, "too few errors to mean anything");

    // Afterwards the window still computes normally.
    form.e_eingabe->setText(QStringLiteral("10"));
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    QCOMPARE(form.e_vol->text(), WithTheRunsDecimalSeparator("117.85"));
    QCOMPARE(form.e_seitenf->text(), WithTheRunsDecimalSeparator("43.30"));
    QCOMPARE(form.e_oberf->text(), WithTheRunsDecimalSeparator("173.21"));
  }

  void megabytePaste() {
    std::unique_ptr<TfMain> w(ShowMainWindow());
    const WindowControls form = ControlsOf(w.get());
    const QByteArray bytes = MegabyteOfNoNumber();
    QCOMPARE(bytes.size(), 1 << 20);
    const QString text = QString::fromUtf8(bytes);

    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(form.e_eingabe, Qt::LeftButton);
    Key(w.get(), Qt::Key_A, Qt::ControlModifier);
    Key(w.get(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(form.e_eingabe->text() == text);

    QString dialogText;
    std::array<QString, 3> resultsWhileOpen;
    DialogWatch watch([&](ErrorDialog* d) {
      dialogText = d->Text();
      resultsWhileOpen = {form.e_vol->text(), form.e_seitenf->text(), form.e_oberf->text()};
      // A dialog this wide has its buttons far off the screen: the keyboard
      // answers.
      Key(d, Qt::Key_Return);
    });
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    QCOMPARE(watch.Shown(), 1);
    QVERIFY(dialogText ==
            QLatin1Char('"') + text + QStringLiteral("\" is an invalid float.") + FixedLines());
    const std::array<QString, 3> zeros = {"0", "0", "0"};
    QVERIFY2(resultsWhileOpen == zeros, "a result field changed before the dialog opened");
    QVERIFY(form.e_eingabe->text() == text);
    QCOMPARE(form.e_vol->text(), QStringLiteral("0"));
    QCOMPARE(form.e_seitenf->text(), QStringLiteral("0"));
    QCOMPARE(form.e_oberf->text(), QStringLiteral("0"));

    // Still usable: the event loop runs after OK, and the user replaces the
    // megabyte (a click into the field selects all of it, a digit replaces
    // it) and computes.
    bool looped = false;
    QTimer::singleShot(0, [&looped] { looped = true; });
    QTRY_VERIFY_WITH_TIMEOUT(looped, kHangGuardMs);
    QTest::mouseClick(form.e_eingabe, Qt::LeftButton);
    QTest::keyClick(w->windowHandle(), '7');
    QTest::mouseClick(form.b_berechne, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(form.e_eingabe->text(), QStringLiteral("7"));
    QCOMPARE(form.e_vol->text(), WithTheRunsDecimalSeparator("40.42"));
    QCOMPARE(form.e_seitenf->text(), WithTheRunsDecimalSeparator("21.22"));
    QCOMPARE(form.e_oberf->text(), WithTheRunsDecimalSeparator("84.87"));
    QCOMPARE(watch.Shown(), 1);
  }

  // Cancel ends the program at once with exit code 0, also in the middle of
  // random use.
  void cancelEndsTheProgram() {
    const ChildResult r =
        RunChild({QStringLiteral("--child"), QStringLiteral("cancel"), QString::number(seed_)});
    qInfo("child: %s", r.out.trimmed().constData());
    QVERIFY2(!r.crashed, r.err.constData());
    QVERIFY2(!r.err.contains("Sanitizer") && !r.err.contains("runtime error"), r.err.constData());
    QVERIFY2(!r.out.contains("failure"), r.out.constData());
    QCOMPARE(r.exitCode, 0);
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(
        lines[0].startsWith("cancel: dialog " +
                            QByteArray::number(1 + static_cast<int>(seed_ % 7)) + " at action "),
        r.out.constData());
  }
};

TETRAEDER_UI_TEST_MAIN(StressTest, Child)
#include "stress_test.moc"
