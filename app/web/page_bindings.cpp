// What the page's script calls (app/web/page/tetraeder_page.js, through
// app/web/program_api.js): the start, the events of the window, and the
// form's facts. A text from the page arrives as its UTF-8 bytes and their
// number, a yes or no as 1 or 0; what goes back is JSON in a text that
// lives until the next call, or the name of what the page does, a text
// that lives as long as the program.
#include <emscripten.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "app/startup.h"
#include "page_json.h"
#include "web_application.h"

namespace tetraeder::web {
namespace {

// The one application object; it lives as long as the page.
std::unique_ptr<WebApplication> application;

// What the last call handed back, NUL-terminated.
std::string answer;

const char* Answer(std::string json) {
  answer = std::move(json);
  return answer.c_str();
}

}  // namespace
}  // namespace tetraeder::web

using tetraeder::web::Answer;
using tetraeder::web::application;

extern "C" {

// The whole start-up sequence with the page as the toolkit; the exit code
// of a start that failed, else 0 with the window shown.
EMSCRIPTEN_KEEPALIVE int tetraeder_start() {
  application = std::make_unique<tetraeder::web::WebApplication>(tetraeder::web::Page());
  return tetraeder::RunStartup(*application);
}

// "Berechne" with the edge field's text: {"vol", "seitenf", "oberf",
// "announcement"}, or null when an error was reported instead.
EMSCRIPTEN_KEEPALIVE const char* tetraeder_berechne(const char* edgeText, std::size_t length) {
  const auto results = application->b_berechneClick(std::string(edgeText, length));
  return Answer(results ? tetraeder::web::ResultTextsJson(*results) : "null");
}

EMSCRIPTEN_KEEPALIVE void tetraeder_close() { application->BitBtn1Click(); }

// The error dialog's answer: 1 for OK.
EMSCRIPTEN_KEEPALIVE void tetraeder_answer(int ok) { application->ErrorDialogAnswered(ok != 0); }

// A key event (keyup or keydown) on the form's control `controlId` (any
// other number: on none of them): KeyboardEvent.key and its modifiers.
// What the page does (WebApplication::KeyEvent).
EMSCRIPTEN_KEEPALIVE const char* tetraeder_key_event(int controlId, int up, const char* key,
                                                     std::size_t keyLength, int shift, int ctrl,
                                                     int alt, int meta, int repeat) {
  return application->KeyEvent(controlId, {.up = up != 0,
                                           .key = std::string_view(key, keyLength),
                                           .shift = shift != 0,
                                           .ctrl = ctrl != 0,
                                           .alt = alt != 0,
                                           .meta = meta != 0,
                                           .repeat = repeat != 0});
}

// The control got the focus (in) or lost it, the focus with a pointer's
// press or without.
EMSCRIPTEN_KEEPALIVE const char* tetraeder_focus_event(int controlId, int in, int byPointerPress) {
  return application->FocusEvent(controlId, in != 0, byPointerPress != 0);
}

// A pointer's button came up after a press on the control, over it
// (inside) or not: the primary button or another.
EMSCRIPTEN_KEEPALIVE const char* tetraeder_pointer_up(int controlId, int inside,
                                                      int primaryButton) {
  return application->PointerUpEvent(controlId, inside != 0, primaryButton != 0);
}

EMSCRIPTEN_KEEPALIVE const char* tetraeder_form_facts() {
  return Answer(tetraeder::web::FormFactsJson());
}

}  // extern "C"
