#include "web_application.h"

#include <emscripten.h>

#include "app/form/form.h"
#include "app/reporting/dialog_text.h"
#include "app/reporting/reporter.h"
#include "form_facts.h"

namespace tetraeder::web {

void WebApplication::CreateApplication() {
  // The page is there already; what the program adds is its reporter.
  reporter_.emplace(*this);
}

void WebApplication::InitializeApplication() { initialized_ = true; }

void WebApplication::CreateMainForm() { page_.CreateMainForm(FormFactsJson()); }

int WebApplication::Run() {
  page_.ShowMainForm();
  return kExitCodeNormal;
}

void WebApplication::ShowStartupFailure(std::string_view line) { page_.ShowStartupFailure(line); }

void WebApplication::CancelMouseMode() { page_.CancelMouseMode(); }

DialogAnswer WebApplication::RunErrorDialog(const std::string& title, const std::string& text) {
  page_.OpenErrorDialog(title, text, DrawnDialogText(text));
  return DialogAnswer::kOk;
}

void WebApplication::EndProgram(int exitCode) {
  endRequested_ = true;
  page_.EndProgram(exitCode);
  // Unwinds every call of the program back to the page's script, which
  // takes it as the program's end.
  emscripten_force_exit(exitCode);
}

std::optional<ResultTexts> WebApplication::b_berechneClick(const std::string& edgeText) {
  return GuardedCall([&] { return std::optional<ResultTexts>(ComputeResultTexts(edgeText)); },
                     std::nullopt);
}

void WebApplication::BitBtn1Click() { EndProgram(kExitCodeNormal); }

void WebApplication::ErrorDialogAnswered(bool ok) {
  if (!ok) EndProgram(kExitCodeNormal);
}

}  // namespace tetraeder::web
