#ifndef TETRAEDER_APP_WEB_PAGE_JSON_H
#define TETRAEDER_APP_WEB_PAGE_JSON_H

// What the program hands the page's script in one piece, as JSON that the
// script reads with JSON.parse: the form's facts and the results of
// "Berechne", each one text instead of one call per value; and the writer
// they are put together with.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/form/form.h"

namespace tetraeder::web {

// The form's facts (app/form/form.h) and the error dialog's buttons as one
// JSON object, the page's only source of them:
//   {title, clientWidth, clientHeight, controlFontFace, controlFontPixelHeight,
//    resultFieldColor: [r, g, b],
//    controls: [{name, id, kind: "label"|"field"|"button"|"closeButton",
//                text, caption, left, top, width, height,
//                font: "control"|"window", yellow, tabOrder}, ...]
//              in creation order,
//    fieldLabels: [{field, label}, ...] (control names),
//    okCaption, cancelCaption, okButton, cancelButton}
// Texts are as the facts write them, "&" marking an access key; a caption
// as the page draws it is {before, key, after} (SplitCaption): a label's
// and a button's `caption`, the dialog buttons' okButton and cancelButton.
// A field's caption is null: its text is its value.
std::string FormFactsJson();

// {"vol", "seitenf", "oberf", "announcement"}: the texts of the three result
// fields, and what the page's live region then says to a screen reader
// (ResultAnnouncement).
std::string ResultTextsJson(const ResultTexts& results);

// The writer.

// `text` (UTF-8) as a JSON string, quotes included: the quotation mark, the
// backslash and the control characters escaped, every other byte as it is.
std::string JsonString(std::string_view text);

// An object of the members in that order; each value is JSON already.
std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string>> members);

// An array of the items in that order; each item is JSON already.
std::string JsonArray(const std::vector<std::string>& items);

}  // namespace tetraeder::web

#endif  // TETRAEDER_APP_WEB_PAGE_JSON_H
