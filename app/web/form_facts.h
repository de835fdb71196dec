#ifndef TETRAEDER_APP_WEB_FORM_FACTS_H
#define TETRAEDER_APP_WEB_FORM_FACTS_H

#include <string>

namespace tetraeder::web {

// The form's facts (app/form/form.h) and the error dialog's buttons as one
// JSON object, the page's only source of them:
//   {title, clientWidth, clientHeight, controlFontFace, controlFontPixelHeight,
//    resultFieldColor: [r, g, b],
//    controls: [{name, id, kind: "label"|"field"|"button"|"closeButton",
//                text, left, top, width, height, font: "control"|"window",
//                yellow, tabOrder}, ...] in creation order,
//    fieldLabels: [{field, label}, ...] (control names),
//    okCaption, cancelCaption}
// Texts are as the facts write them, "&" marking an access key.
std::string FormFactsJson();

}  // namespace tetraeder::web

#endif  // TETRAEDER_APP_WEB_FORM_FACTS_H
