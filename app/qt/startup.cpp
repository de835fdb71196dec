#include "startup.h"

#include <QTimer>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "app/startup.h"
#include "application.h"
#include "platform_start_guard.h"
#include "termination_signals.h"

namespace tetraeder {

namespace {

// Qt's part of the start-up sequence.
class QtStartup : public StartupSteps {
 public:
  QtStartup(int argc, char** argv, const std::function<void()>& whenRunning,
            const std::function<void()>& beforeMainForm)
      : whenRunning_(whenRunning), beforeMainForm_(beforeMainForm) {
    // The program takes no command-line arguments, and Qt's own options
    // (-stylesheet, -reverse, -qwindowtitle, ...) must not act either: Qt
    // sees the program's name only.
    argc_ = argc > 0 ? 1 : 0;
    argv_[0] = argc > 0 ? argv[0] : nullptr;
  }

  void CreateApplication() override {
    if (const auto reason = MissingDisplayReason()) throw std::runtime_error(*reason);
    // Qt ends the process when it cannot open the display; the guard makes
    // that a failed start like any other.
    const PlatformStartGuard guard;
    app_ = std::make_unique<Application>(argc_, argv_);
  }
  void InitializeApplication() override { app_->Initialize(); }
  bool ApplicationInitialized() const override { return app_ && app_->Initialized(); }
  void CreateMainForm() override {
    if (beforeMainForm_) beforeMainForm_();
    app_->CreateMainForm();
  }

  int Run() override {
    // A logout, `kill` or Ctrl+C in a terminal closes the window like its
    // close box.
    const TerminationSignals termination(CloseOnTerminationRequest);
    if (whenRunning_) QTimer::singleShot(0, app_.get(), whenRunning_);
    return app_->Run();
  }

 private:
  // Both live as long as the application object, which keeps references.
  int argc_;
  char* argv_[2] = {nullptr, nullptr};
  std::function<void()> whenRunning_;
  std::function<void()> beforeMainForm_;
  std::unique_ptr<Application> app_;
};

}  // namespace

std::optional<std::string> MissingDisplayReason(const EnvironmentReader& getenv) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = getenv(name);
    if (value != nullptr && *value != '\0') return std::nullopt;
  }
  return std::string(
      "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set "
      "(and QT_QPA_PLATFORM names no platform)");
}

std::optional<std::string> MissingDisplayReason() {
  return MissingDisplayReason([](const char* name) { return std::getenv(name); });
}

int RunProgram(int argc, char** argv, const std::function<void()>& whenRunning) {
  return RunProgram(argc, argv, whenRunning, {});
}

int RunProgram(int argc, char** argv, const std::function<void()>& whenRunning,
               const std::function<void()>& beforeMainForm) {
  QtStartup toolkit(argc, argv, whenRunning, beforeMainForm);
  return RunStartup(toolkit);
}

}  // namespace tetraeder
