#include "startup.h"

#include <memory>
#include <string>

#include "app/application_title.h"
#include "app/reporting/dialog_text.h"
#include "app/startup.h"
#include "application.h"
#include "dialog_copy.h"
#include "encoding/encoding.h"
#include "system_library.h"

namespace tetraeder {

namespace {

// The Windows API's part of the start-up sequence.
class Win32Startup : public StartupSteps {
 public:
  explicit Win32Startup(HINSTANCE instance) : instance_(instance) {}

  void CreateApplication() override { app_ = std::make_unique<Application>(instance_); }
  void InitializeApplication() override { app_->Initialize(); }
  bool ApplicationInitialized() const override { return app_ && app_->Initialized(); }
  void CreateMainForm() override { app_->CreateMainForm(); }
  int Run() override { return app_->Run(); }

  // A windowed program has no console for the diagnostic line: the same
  // words in a plain message box, which Ctrl+C copies as the error
  // dialog's text is copied.
  void ShowStartupFailure(std::string_view line) override {
    const std::wstring title = Utf8ToWide(ErrorDialogTitle(ApplicationTitle()));
    const std::wstring text = Utf8ToWide(line);
    const CopyKeyForText copyKey(text);
    MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
  }

 private:
  HINSTANCE instance_;
  std::unique_ptr<Application> app_;
};

}  // namespace

int RunProgram(HINSTANCE instance) {
  LoadDllsFromTheSystemFolderOnly();
  Win32Startup toolkit(instance);
  return RunStartup(toolkit);
}

}  // namespace tetraeder
