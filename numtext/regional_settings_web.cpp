// The user's separators in a web browser: those of the first of the
// browser's languages (navigator.languages, the order the user chose) that
// the browser's number formatting knows, as Intl.NumberFormat writes them.
// Where there is no navigator (Node.js) the formatting's default locale
// decides.
#include <emscripten.h>

#include <cmath>

#include "locale_separators.h"

namespace tetraeder {
namespace {

// Both separators from one formatter (making one costs more than all else
// here): the first characters of the decimal and the group separator in a
// number formatted with both, as decimal * 2^21 + group, each 0 when the
// language writes no such part; -1 when the browser cannot tell (a
// malformed language tag, no Intl). A character is below 2^21.
// clang-format off
EM_JS(double, tetraeder_browser_separators, (), {
  try {
    const languages = typeof navigator !== "undefined" && navigator.languages &&
                      navigator.languages.length > 0 ? Array.from(navigator.languages) : undefined;
    const parts = new Intl.NumberFormat(languages, {useGrouping: true}).formatToParts(1234567.5);
    const first = (type) => {
      const part = parts.find(p => p.type === type);
      return part ? part.value.codePointAt(0) : 0;
    };
    return first("decimal") * 2097152 + first("group");
  } catch (error) {
    return -1;
  }
});
// clang-format on

constexpr double kCharacterRange = 2097152.0;  // 2^21

}  // namespace

LocaleSeparators ReadLocaleSeparators() {
  const double both = tetraeder_browser_separators();
  if (both < 0) return {};
  const double decimal = std::floor(both / kCharacterRange);
  return LocaleSeparators{.decimal = static_cast<char32_t>(decimal),
                          .thousand = static_cast<char32_t>(both - decimal * kCharacterRange)};
}

}  // namespace tetraeder
