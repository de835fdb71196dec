#include "numtext/locale_separators.h"
#include "numtext/numtext.h"

namespace tetraeder {
namespace {

constexpr char32_t kFallbackDecimalSeparator = U'.';
constexpr char32_t kFallbackThousandSeparator = U',';

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

TFormatSettings ChooseSeparators(const LocaleSeparators& items) {
  const char32_t decimal = items.decimal.value_or(kFallbackDecimalSeparator);
  return TFormatSettings{.DecimalSeparator = decimal != 0 ? decimal : kFallbackDecimalSeparator,
                         .ThousandSeparator = items.thousand.value_or(kFallbackThousandSeparator)};
}

std::optional<char32_t> FirstCharacterOfUtf16(std::u16string_view item) {
  if (item.empty()) return 0;
  const char16_t first = item[0];
  if (IsHighSurrogate(first)) {
    if (item.size() < 2 || !IsLowSurrogate(item[1])) return std::nullopt;
    return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) +
           (static_cast<char32_t>(item[1]) - 0xDC00);
  }
  if (IsLowSurrogate(first)) return std::nullopt;
  return first;
}

void InitRegionalSettings() { DefaultFormatSettings = ChooseSeparators(ReadLocaleSeparators()); }

}  // namespace tetraeder
