#include "app/web/page.h"

namespace tetraeder::web {

namespace {

emscripten::val Text(std::string_view text) { return emscripten::val(std::string(text)); }

}  // namespace

void Page::CreateMainForm(const emscripten::val& facts) const {
  page_.call<void>("createMainForm", facts);
}

void Page::ShowMainForm() const { page_.call<void>("showMainForm"); }

void Page::CancelMouseMode() const { page_.call<void>("cancelMouseMode"); }

void Page::OpenErrorDialog(std::string_view title, std::string_view text,
                           std::string_view displayText) const {
  page_.call<void>("openErrorDialog", Text(title), Text(text), Text(displayText));
}

void Page::EndProgram(int exitCode) const { page_.call<void>("endProgram", exitCode); }

void Page::ShowStartupFailure(std::string_view line) const {
  page_.call<void>("showStartupFailure", Text(line));
}

}  // namespace tetraeder::web
