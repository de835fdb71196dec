/*
 * Sets DefaultFormatSettings from the user's locale, with point and comma where the locale gives
 * no separator.
 */
#include "locale_separators.h"
#include "numtext/numtext.h"

namespace tetraeder {
namespace {

constexpr char32_t kFallbackDecimalSeparator = U'.';
constexpr char32_t kFallbackThousandSeparator = U',';

}  // namespace

TFormatSettings ChooseSeparators(const LocaleSeparators& items) {
  const char32_t decimal = items.decimal.value_or(kFallbackDecimalSeparator);
  // A decimal of 0 also becomes the point, but a thousand separator of 0 stays 0.
  return TFormatSettings{.DecimalSeparator = decimal != 0 ? decimal : kFallbackDecimalSeparator,
                         .ThousandSeparator = items.thousand.value_or(kFallbackThousandSeparator)};
}

void InitRegionalSettings() { DefaultFormatSettings = ChooseSeparators(ReadLocaleSeparators()); }

}  // namespace tetraeder
