// The user's separators on POSIX systems: the numeric locale named by the
// environment, read with a locale object of its own.
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cwchar>
#include <string>

#include "locale_separators.h"

namespace tetraeder {
namespace {

// The locale name that decides numbers for this user, as every POSIX
// program finds it: LC_ALL, else LC_NUMERIC, else LANG; unset or empty
// means the "C" locale.
const char* NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

// The first character of a locale item, decoded from the locale's own code
// set. An empty item gives 0; a missing or undecodable one gives no value.
std::optional<char32_t> FirstCharacter(const char* item, locale_t locale) {
  if (item == nullptr) return std::nullopt;
  if (*item == '\0') return 0;
  // Decode under the numeric locale on this thread only, then put the
  // thread's previous locale back.
  const locale_t previous = uselocale(locale);
  std::mbstate_t state{};
  wchar_t wide = 0;
  const std::size_t length =
      std::mbrtowc(&wide, item, std::char_traits<char>::length(item), &state);
  uselocale(previous);
  if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) {
    return std::nullopt;
  }
  const char32_t c = static_cast<char32_t>(wide);
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return c;
}

}  // namespace

LocaleSeparators ReadLocaleSeparators() {
  // The numeric items, and the character set their bytes are written in,
  // both from the user's numeric locale.
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, NumericLocaleName(), nullptr);
  if (locale == nullptr) return {};
  LocaleSeparators items{.decimal = FirstCharacter(nl_langinfo_l(RADIXCHAR, locale), locale),
                         .thousand = FirstCharacter(nl_langinfo_l(THOUSEP, locale), locale)};
  freelocale(locale);
  return items;
}

}  // namespace tetraeder
