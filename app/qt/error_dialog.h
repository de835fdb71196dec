#ifndef TETRAEDER_APP_QT_ERROR_DIALOG_H
#define TETRAEDER_APP_QT_ERROR_DIALOG_H

#include <QDialog>
#include <QString>

#include "app/reporting/reporter.h"

class QLabel;
class QPushButton;

namespace tetraeder {

// The modal error dialog: the error icon, the text (plain text, the message
// drawn with its control characters visible and its direction isolated, then
// the fixed lines; see DrawnDialogText), and the buttons "&OK" then
// "Cancel", the only controls that take the focus.
// OK is the default button (Enter); Escape, Alt+F4 and the close box answer
// Cancel. Ctrl+C puts the text on the clipboard and leaves the dialog open.
class ErrorDialog : public QDialog {
  Q_OBJECT

 public:
  ErrorDialog(const QString& title, const QString& text, QWidget* parent = nullptr);

  // Runs the dialog application-modal and returns the user's answer.
  DialogAnswer Ask();

  // The text as given, what Ctrl+C copies.
  QString Text() const;
  // The text as drawn.
  QString ShownText() const;
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* IconLabel() const { return icon_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const QString composedText_;
  QLabel* icon_;
  QLabel* text_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

// Runs the error dialog over the active window, then activates that window
// again and gives the focus back to the control that had it.
DialogAnswer AskErrorDialog(const QString& title, const QString& text);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_ERROR_DIALOG_H
