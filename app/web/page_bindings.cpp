// What the page's script calls (app/web/page/tetraeder_page.js): the start,
// the events of the window, and the form's facts. Linked without dynamic
// code (no eval, no new Function): the page's Content-Security-Policy
// allows none.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

#include "app/startup.h"
#include "app/web/form_facts.h"
#include "app/web/page.h"
#include "app/web/web_application.h"

namespace tetraeder::web {
namespace {

using emscripten::val;

// The one application object; it lives as long as the page.
std::unique_ptr<WebApplication> application;

// The whole start-up sequence with the page as the toolkit; the exit code
// of a start that failed, else 0 with the window shown.
int Start(val page) {
  application = std::make_unique<WebApplication>(Page(std::move(page)));
  return RunStartup(*application);
}

val Berechne(const std::string& edgeText) { return application->b_berechneClick(edgeText); }

void Close() { application->BitBtn1Click(); }

void Answer(bool ok) { application->ErrorDialogAnswered(ok); }

}  // namespace

EMSCRIPTEN_BINDINGS(tetraeder_page) {
  emscripten::function("start", &Start);
  emscripten::function("b_berechneClick", &Berechne);
  emscripten::function("BitBtn1Click", &Close);
  emscripten::function("errorDialogAnswered", &Answer);
  emscripten::function("formFacts", &FormFacts);
}

}  // namespace tetraeder::web
