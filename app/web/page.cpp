#include "page.h"

#include <emscripten.h>

#include <cstddef>

// The page's methods, called on the object that start received (kept as
// Module.page by app/web/program_api.js). A text crosses as its UTF-8 bytes
// in the program's memory and their number, so that a NUL in it stays part
// of it; Module.readText makes the JavaScript string of them.

// clang-format off
EM_JS(void, tetraeder_page_create_main_form, (), {
  Module["page"].createMainForm();
});
EM_JS(void, tetraeder_page_show_main_form, (), {
  Module["page"].showMainForm();
});
EM_JS(void, tetraeder_page_cancel_mouse_mode, (), {
  Module["page"].cancelMouseMode();
});
EM_JS(void, tetraeder_page_open_error_dialog, (const char* title, std::size_t titleLength,
                                               const char* text, std::size_t textLength,
                                               const char* shown, std::size_t shownLength), {
  var read = Module["readText"];
  Module["page"].openErrorDialog(read(title, titleLength), read(text, textLength),
                                 read(shown, shownLength));
});
EM_JS(void, tetraeder_page_end_program, (int exitCode), {
  Module["page"].endProgram(exitCode);
});
EM_JS(void, tetraeder_page_show_startup_failure, (const char* line, std::size_t lineLength), {
  Module["page"].showStartupFailure(Module["readText"](line, lineLength));
});
// clang-format on

namespace tetraeder::web {

void Page::CreateMainForm() const { tetraeder_page_create_main_form(); }

void Page::ShowMainForm() const { tetraeder_page_show_main_form(); }

void Page::CancelMouseMode() const { tetraeder_page_cancel_mouse_mode(); }

void Page::OpenErrorDialog(std::string_view title, std::string_view text,
                           std::string_view displayText) const {
  tetraeder_page_open_error_dialog(title.data(), title.size(), text.data(), text.size(),
                                   displayText.data(), displayText.size());
}

void Page::EndProgram(int exitCode) const { tetraeder_page_end_program(exitCode); }

void Page::ShowStartupFailure(std::string_view line) const {
  tetraeder_page_show_startup_failure(line.data(), line.size());
}

}  // namespace tetraeder::web
