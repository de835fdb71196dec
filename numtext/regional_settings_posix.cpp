#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cwchar>
#include <string>

#include "numtext/numtext.h"

namespace tetraeder {
namespace {

constexpr char32_t kFallbackDecimalSeparator = U'.';
constexpr char32_t kFallbackThousandSeparator = U',';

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
// set. An empty item gives 0; an undecodable one gives the fallback.
char32_t FirstCharacter(const char* item, locale_t locale, char32_t fallback) {
  if (item == nullptr) return fallback;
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
    return fallback;
  }
  const char32_t c = static_cast<char32_t>(wide);
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return fallback;
  return c;
}

}  // namespace

void InitRegionalSettings() {
  // The numeric items, and the character set their bytes are written in,
  // both from the user's numeric locale.
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, NumericLocaleName(), nullptr);
  if (locale == nullptr) {
    DefaultFormatSettings.ThousandSeparator = kFallbackThousandSeparator;
    DefaultFormatSettings.DecimalSeparator = kFallbackDecimalSeparator;
    return;
  }
  DefaultFormatSettings.ThousandSeparator =
      FirstCharacter(nl_langinfo_l(THOUSEP, locale), locale, kFallbackThousandSeparator);
  const char32_t decimal =
      FirstCharacter(nl_langinfo_l(RADIXCHAR, locale), locale, kFallbackDecimalSeparator);
  // A number needs a decimal separator: an empty item keeps the fallback.
  DefaultFormatSettings.DecimalSeparator = decimal != 0 ? decimal : kFallbackDecimalSeparator;
  freelocale(locale);
}

}  // namespace tetraeder
