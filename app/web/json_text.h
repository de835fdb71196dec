#ifndef TETRAEDER_APP_WEB_JSON_TEXT_H
#define TETRAEDER_APP_WEB_JSON_TEXT_H

// JSON for the page's script, which reads it with JSON.parse: what the
// program hands the page in one piece (the form's facts, the results of
// "Berechne") crosses as one text instead of one call per value.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tetraeder::web {

// `text` (UTF-8) as a JSON string, quotes included: the quotation mark, the
// backslash and the control characters escaped, every other byte as it is.
std::string JsonString(std::string_view text);

// An object of the members in that order; each value is JSON already.
std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string>> members);

// An array of the items in that order; each item is JSON already.
std::string JsonArray(const std::vector<std::string>& items);

}  // namespace tetraeder::web

#endif  // TETRAEDER_APP_WEB_JSON_TEXT_H
