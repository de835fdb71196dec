#include "error_dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "app/reporting/dialog_text.h"

namespace tetraeder {
namespace {

// For screen readers the dialog is an alert; its name is the title, its
// description the text as drawn (set by the dialog).
QAccessibleInterface* ErrorDialogAccessibleFactory(const QString& /*className*/, QObject* object) {
  if (auto* dialog = qobject_cast<ErrorDialog*>(object)) {
    return new QAccessibleWidget(dialog, QAccessible::AlertMessage);
  }
  return nullptr;
}

void InstallAccessibleFactoryOnce() {
  static const bool installed = [] {
    QAccessible::installFactory(ErrorDialogAccessibleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace

ErrorDialog::ErrorDialog(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      composedText_(text),
      icon_(new QLabel(this)),
      text_(new QLabel(this)),
      ok_(new QPushButton(QString::fromUtf8(kOkButtonCaption), this)),
      cancel_(new QPushButton(QString::fromUtf8(kCancelButtonCaption), this)) {
  InstallAccessibleFactoryOnce();
  setWindowTitle(title);
  setWindowModality(Qt::ApplicationModal);

  icon_->setObjectName(QStringLiteral("icon"));
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon_->setPixmap(style()
                       ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                       .pixmap(iconSize, iconSize));
  icon_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  text_->setObjectName(QStringLiteral("text"));
  text_->setTextFormat(Qt::PlainText);
  // Drawn so that nothing in the user's text can pass for the fixed lines;
  // Ctrl+C still copies the text itself.
  const QString drawn = QString::fromStdString(DrawnDialogText(text.toStdString()));
  text_->setText(drawn);
  text_->setWordWrap(false);
  setAccessibleDescription(drawn);

  // The message quotes the user's text, which may be a whole pasted page on
  // one line. The dialog grows with the text up to three quarters of the
  // screen's width and half its height; beyond that the text scrolls, so the
  // buttons always stay on the screen.
  auto* textArea = new QScrollArea(this);
  textArea->setObjectName(QStringLiteral("textArea"));
  textArea->setFrameShape(QFrame::NoFrame);
  textArea->setBackgroundRole(QPalette::Window);
  // The text is read, not worked with: Tab goes between the two buttons only.
  textArea->setFocusPolicy(Qt::NoFocus);
  textArea->setWidget(text_);
  const QSize wanted = text_->sizeHint();
  const QRect screenArea =
      (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  const QSize largest(screenArea.width() * 3 / 4, screenArea.height() / 2);
  QSize shown = wanted.boundedTo(largest);
  if (wanted.width() > largest.width()) {
    shown.rheight() += textArea->horizontalScrollBar()->sizeHint().height();
  }
  if (wanted.height() > largest.height()) {
    shown.rwidth() += textArea->verticalScrollBar()->sizeHint().width();
  }
  textArea->setFixedSize(shown);

  ok_->setObjectName(QStringLiteral("ok"));
  cancel_->setObjectName(QStringLiteral("cancel"));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* layout = new QGridLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setHorizontalSpacing(16);
  layout->setVerticalSpacing(16);
  layout->addWidget(icon_, 0, 0);
  layout->addWidget(textArea, 0, 1);
  layout->addLayout(buttons, 1, 0, 1, 2);

  ok_->setFocus(Qt::OtherFocusReason);
}

DialogAnswer ErrorDialog::Ask() {
  return exec() == QDialog::Accepted ? DialogAnswer::kOk : DialogAnswer::kCancel;
}

QString ErrorDialog::Text() const { return composedText_; }

QString ErrorDialog::ShownText() const { return text_->text(); }

void ErrorDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(Text());
    event->accept();
    return;
  }
  // The access key of "&OK" works without Alt, as in any dialog.
  const auto modifiers =
      event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
  if (event->key() == Qt::Key_O && modifiers == Qt::NoModifier) {
    ok_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

DialogAnswer AskErrorDialog(const QString& title, const QString& text) {
  const QPointer<QWidget> activeWindow = QApplication::activeWindow();
  const QPointer<QWidget> focusWidget = QApplication::focusWidget();
  const DialogAnswer answer = [&] {
    ErrorDialog dialog(title, text, activeWindow);
    return dialog.Ask();
  }();
  if (activeWindow) activeWindow->activateWindow();
  if (focusWidget) focusWidget->setFocus(Qt::OtherFocusReason);
  return answer;
}

}  // namespace tetraeder
