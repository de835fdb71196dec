// The user's separators in a web browser: those of the first of the
// browser's languages (navigator.languages, the order the user chose) that
// the browser's number formatting knows, as Intl.NumberFormat writes them.
// Where there is no navigator (Node.js) the formatting's default locale
// decides.
#include <emscripten.h>

#include "numtext/locale_separators.h"

namespace tetraeder {
namespace {

// The first character of the group separator (`group` 1) or the decimal
// separator (0) in a number formatted with both; 0 when the language writes
// no such part, -1 when the browser cannot tell (a malformed language tag,
// no Intl).
// clang-format off
EM_JS(int, tetraeder_browser_separator, (int group), {
  try {
    const wanted = group ? "group" : "decimal";
    const languages = typeof navigator !== "undefined" && navigator.languages &&
                      navigator.languages.length > 0 ? Array.from(navigator.languages) : undefined;
    const parts = new Intl.NumberFormat(languages, {useGrouping: true}).formatToParts(1234567.5);
    const part = parts.find(p => p.type === wanted);
    return part ? part.value.codePointAt(0) : 0;
  } catch (error) {
    return -1;
  }
});
// clang-format on

std::optional<char32_t> BrowserSeparator(bool group) {
  const int c = tetraeder_browser_separator(group ? 1 : 0);
  if (c < 0) return std::nullopt;
  return static_cast<char32_t>(c);
}

}  // namespace

LocaleSeparators ReadLocaleSeparators() {
  return LocaleSeparators{.decimal = BrowserSeparator(false), .thousand = BrowserSeparator(true)};
}

}  // namespace tetraeder
