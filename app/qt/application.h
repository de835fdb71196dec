#ifndef TETRAEDER_APP_QT_APPLICATION_H
#define TETRAEDER_APP_QT_APPLICATION_H

#include <QApplication>
#include <QLocale>
#include <QString>
#include <memory>
#include <string>

#include "app/reporting/reporter.h"

namespace tetraeder {

class TfMain;

// The application object: owns the main window, runs the event loop, and
// catches every error that escapes the delivery of an event; its reporter
// decides what becomes of it.
class Application : public QApplication, private ReportHost {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);
  ~Application() override;

  // The running application object, or nullptr before it exists.
  static Application* Instance();

  ErrorReporter& Reporter() { return reporter_; }
  const ErrorReporter& Reporter() const { return reporter_; }

  // Sets the names the desktop shows and the application icon, then counts
  // the application as initialised.
  void Initialize();
  bool Initialized() const override { return initialized_; }

  // Creates the main window; closing it terminates the application.
  TfMain* CreateMainForm();
  TfMain* MainForm() const { return mainForm_.get(); }

  // Shows the main window in its normal state, brings it to the front and
  // runs the event loop until Terminate. Returns the exit code, 0.
  int Run();

  // Requests the end of the program: the event loop ends once it has
  // delivered the events already pending.
  void Terminate();
  bool EndRequested() const override { return terminated_; }

  // Every event is delivered through here; an error that escapes the
  // delivery goes to the reporter and the event counts as handled.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // What else the reporter needs from Qt.
  void CancelMouseMode() override;
  DialogAnswer RunErrorDialog(const std::string& title, const std::string& text) override;
  [[noreturn]] void EndProgram(int exitCode) override;

  ErrorReporter reporter_{*this};
  bool initialized_ = false;
  bool terminated_ = false;
  std::unique_ptr<TfMain> mainForm_;
};

// Qt's own texts (the fields' context menus) in the language of `locale`:
// installs Qt's translation catalogue for it from Qt's translations folder
// on the running application. The window's texts, "&Close" and the error
// dialog's texts are the program's own and stay as they are; the window
// stays left to right whatever the language. Returns whether a catalogue
// was installed; without one Qt's texts stay English.
bool InstallQtTranslations(const QLocale& locale);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_APPLICATION_H
