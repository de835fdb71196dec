// What the page's script calls (app/web/page/tetraeder_page.js, through
// app/web/program_api.js): the start, the events of the window, and the
// form's facts. A text from the page arrives as its UTF-8 bytes and their
// number; what goes back is JSON in a text that lives until the next call.
#include <emscripten.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "app/startup.h"
#include "form_facts.h"
#include "json_text.h"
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

// "Berechne" with the edge field's text: {"vol", "seitenf", "oberf"}, or
// null when an error was reported instead.
EMSCRIPTEN_KEEPALIVE const char* tetraeder_berechne(const char* edgeText, std::size_t length) {
  const auto results = application->b_berechneClick(std::string(edgeText, length));
  if (!results) return Answer("null");
  return Answer(tetraeder::web::JsonObject({
      {"vol", tetraeder::web::JsonString(results->vol)},
      {"seitenf", tetraeder::web::JsonString(results->seitenf)},
      {"oberf", tetraeder::web::JsonString(results->oberf)},
  }));
}

EMSCRIPTEN_KEEPALIVE void tetraeder_close() { application->BitBtn1Click(); }

// The error dialog's answer: 1 for OK.
EMSCRIPTEN_KEEPALIVE void tetraeder_answer(int ok) { application->ErrorDialogAnswered(ok != 0); }

EMSCRIPTEN_KEEPALIVE const char* tetraeder_form_facts() {
  return Answer(tetraeder::web::FormFactsJson());
}

}  // extern "C"
