#include "app/report_error.h"

#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <optional>

#include "app/application.h"
#include "app/application_title.h"
#include "app/end_program.h"
#include "app/error_dialog.h"
#include "app/error_text.h"
#include "errors/exceptions.h"

namespace tetraeder {

namespace {

// One line on stderr for an error object that gets no dialog.
void WriteDiagnostic(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  const std::string line = ApplicationTitle() + ": " + text + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

// Whatever holds the mouse lets go of it, so no drag or pressed state
// outlives the error.
void CancelMouseMode() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

// The message to show, or nothing for an error that is not shown.
std::optional<std::string> MessageToShow(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    return std::nullopt;
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    WriteDiagnostic(std::string("ignored an error that is not a program error: ") + e.what());
  } catch (...) {
    WriteDiagnostic("ignored an error object of unknown type");
  }
  return std::nullopt;
}

}  // namespace

void ReportError(std::exception_ptr error) {
  Application* app = Application::Instance();
  if (app == nullptr) {
    // No application object yet: nothing can be shown; the caller ends the
    // start-up.
    MessageToShow(error);
    return;
  }
  if (app->ReportInProgress) EndProgramNow(0);
  app->ReportInProgress = true;
  CancelMouseMode();
  if (const std::optional<std::string> message = MessageToShow(error)) {
    try {
      ShowErrorDialog(*app, *message);
    } catch (...) {
      // A dialog that cannot be shown counts as Cancel.
      app->ErrorDialogsOff = true;
      EndProgramNow(0);
    }
  }
  app->ReportInProgress = false;
}

void ShowErrorDialog(Application& application, const std::string& message) {
  if (application.ErrorDialogsOff) return;
  const std::string text = ErrorDialogText(message);
  if (application.Terminated() || !application.Initialized()) return;

  QPointer<QWidget> activeWindow = QApplication::activeWindow();
  QPointer<QWidget> focusWidget = QApplication::focusWidget();
  const ErrorDialog::Answer answer = [&] {
    ErrorDialog dialog(QString::fromStdString(ErrorDialogTitle(ApplicationTitle())),
                       QString::fromStdString(text), activeWindow);
    return dialog.Ask();
  }();
  if (activeWindow) activeWindow->activateWindow();
  if (focusWidget) focusWidget->setFocus(Qt::OtherFocusReason);

  if (answer != ErrorDialog::Answer::Ok) {
    application.ErrorDialogsOff = true;
    EndProgramNow(0);
  }
}

}  // namespace tetraeder
