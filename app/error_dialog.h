#ifndef TETRAEDER_APP_ERROR_DIALOG_H
#define TETRAEDER_APP_ERROR_DIALOG_H

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace tetraeder {

// The modal error dialog: the error icon, the text exactly as given (plain
// text, its line breaks shown as such), and the buttons "&OK" then "Cancel".
// OK is the default button (Enter); Escape, Alt+F4 and the close box answer
// Cancel. Ctrl+C puts the text on the clipboard and leaves the dialog open.
class ErrorDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Answer { Ok, Cancel };

  ErrorDialog(const QString& title, const QString& text, QWidget* parent = nullptr);

  // Runs the dialog application-modal and returns the user's answer.
  Answer Ask();

  QString Text() const;
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* IconLabel() const { return icon_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* icon_;
  QLabel* text_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace tetraeder

#endif  // TETRAEDER_APP_ERROR_DIALOG_H
