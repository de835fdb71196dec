// The user's separators on Windows: the user's default locale with the
// user's own changes to it, read through the national-language functions.
#include <windows.h>

#include <string>

#include "encoding/encoding.h"
#include "locale_separators.h"

namespace tetraeder {
namespace {

// The first character of one locale item; no value when the item cannot be
// read.
std::optional<char32_t> ReadItem(LCTYPE item) {
  // The length, terminating zero included, then the text itself.
  const int size = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::wstring buffer(static_cast<std::size_t>(size), L'\0');
  const int written = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, buffer.data(), size);
  if (written <= 0) return std::nullopt;
  std::u16string text;
  for (int i = 0; i < written - 1; ++i) text.push_back(static_cast<char16_t>(buffer[i]));
  return FirstCharacterOfUtf16(text);
}

}  // namespace

LocaleSeparators ReadLocaleSeparators() {
  // The thread works in the user's default locale from now on, as every
  // later call of the national-language functions on it expects.
  ::SetThreadLocale(::GetUserDefaultLCID());
  LocaleSeparators items;
  items.thousand = ReadItem(LOCALE_STHOUSAND);
  items.decimal = ReadItem(LOCALE_SDECIMAL);
  return items;
}

}  // namespace tetraeder
