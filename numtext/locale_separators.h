#ifndef TETRAEDER_NUMTEXT_LOCALE_SEPARATORS_H
#define TETRAEDER_NUMTEXT_LOCALE_SEPARATORS_H

#include <optional>

#include "numtext/numtext.h"

namespace tetraeder {

// The two separator items of the user's regional settings as the platform
// delivers them, each one Unicode character: no value when the item could
// not be read, 0 when the item is empty.
struct LocaleSeparators {
  std::optional<char32_t> decimal;
  std::optional<char32_t> thousand;
};

// Reads the items from the platform's regional settings
// (regional_settings_posix.cpp, regional_settings_windows.cpp).
LocaleSeparators ReadLocaleSeparators();

// The settings the items give: "." and "," where an item could not be
// read; an empty decimal item keeps "." (a number needs one), an empty
// thousands item gives 0, no grouping.
TFormatSettings ChooseSeparators(const LocaleSeparators& items);

}  // namespace tetraeder

#endif  // TETRAEDER_NUMTEXT_LOCALE_SEPARATORS_H
