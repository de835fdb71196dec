#include "application.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include "app/application_title.h"
#include "app/reporting/reporter.h"
#include "clipboard_handover.h"
#include "error_dialog.h"
#include "icons.h"
#include "main_window.h"

namespace tetraeder {
namespace {

// Gives the application icon all its sizes once the window shows on the
// screen. Handing the 256 to 64 px sizes to the window manager before the
// first frame would delay it by a 358 KB property that nothing on the screen
// uses yet.
class LargeIconsOnceExposed : public QObject {
 public:
  explicit LargeIconsOnceExposed(QWindow* window) : QObject(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      // After this expose has been painted.
      QTimer::singleShot(0, QCoreApplication::instance(), [] {
        const QIcon icon = ApplicationIcon();
        if (!icon.isNull()) QApplication::setWindowIcon(icon);
      });
      deleteLater();
    }
    return false;
  }
};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application() {
  // The window goes before the rest of the application object.
  mainForm_.reset();
}

Application* Application::Instance() {
  return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::Initialize() {
  const QString title = QString::fromStdString(ApplicationTitle());
  // The class part of the windows' WM_CLASS, and the name the desktop groups
  // the taskbar entry under.
  setApplicationName(title);
  setDesktopFileName(QStringLiteral(TETRAEDER_APP_ID));
  // The first frame needs only the sizes that title bars and taskbars draw;
  // the large ones follow once the window is on the screen (Run).
  const QIcon icon = SmallApplicationIcon();
  if (!icon.isNull()) setWindowIcon(icon);
  // Qt's own texts in the desktop's language.
  InstallQtTranslations(QLocale::system());
  // Only the main window's close path ends the program.
  setQuitOnLastWindowClosed(false);
  initialized_ = true;
}

TfMain* Application::CreateMainForm() {
  mainForm_ = std::make_unique<TfMain>();
  // The taskbar entry is titled with the application title.
  mainForm_->setWindowIconText(applicationName());
  connect(mainForm_.get(), &TfMain::Closed, this, &Application::Terminate);
  return mainForm_.get();
}

int Application::Run() {
  if (mainForm_) {
    mainForm_->showNormal();
    mainForm_->raise();
    mainForm_->activateWindow();
    if (QWindow* handle = mainForm_->windowHandle()) new LargeIconsOnceExposed(handle);
  }
  return exec();
}

void Application::Terminate() {
  terminated_ = true;
  // The event loop ends once it has delivered what is already pending, not
  // inside the handler that asked for the end: called there, quit() of Qt
  // 6.8 already runs the end of the program (aboutToQuit) before it
  // returns, where Qt 6.4 leaves that to the loop.
  QMetaObject::invokeMethod(
      this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  // An event whose delivery ended in a reported error counts as handled.
  return GuardedCall([&] { return QApplication::notify(receiver, event); }, true);
}

void Application::CancelMouseMode() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

DialogAnswer Application::RunErrorDialog(const std::string& title, const std::string& text) {
  return AskErrorDialog(QString::fromStdString(title), QString::fromStdString(text));
}

void Application::EndProgram(int exitCode) {
  // The process ends without Qt's own clean-up, which would hand a copied
  // error text to the desktop's clipboard manager.
  HandClipboardToManager();
  EndProgramNow(exitCode);
}

bool InstallQtTranslations(const QLocale& locale) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  // A catalogue of a right-to-left language would mirror the whole window
  // (Qt takes the direction from it); the form is laid out left to right.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  auto* translator = new QTranslator(app);
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace tetraeder
