#ifndef TETRAEDER_NUMTEXT_NUMTEXT_H
#define TETRAEDER_NUMTEXT_NUMTEXT_H

#include <string>
#include <string_view>

#include "errors/exceptions.h"

namespace tetraeder {

// The user's number separators, one Unicode character each, matched and
// written as its whole UTF-8 sequence. 0 means none.
struct TFormatSettings {
  char32_t DecimalSeparator;
  char32_t ThousandSeparator;
};

// The process-wide settings: filled once by InitRegionalSettings, then read.
extern TFormatSettings DefaultFormatSettings;

// Reads the separators of the user's regional settings into
// DefaultFormatSettings: on POSIX systems those of the numeric locale
// (LC_ALL, else LC_NUMERIC, else LANG), changing no process-wide locale; on
// Windows those of the user's default locale, which also becomes the
// thread's locale. Fallbacks "." and "," for an item that cannot be read;
// an empty decimal item keeps ".", an empty thousands item gives 0.
void InitRegionalSettings();

// Text of the edge-length field to a finite double. Throws EConvertError
// ("\"<text>\" is an invalid float") or EOverflow.
double ParseNumber(std::string_view text, const TFormatSettings& settings = DefaultFormatSettings);

// A single as text with `decimals` (0, 1 or 2) fraction digits, at most ten
// significant digits, grouped by the thousands separator; UTF-8.
std::string FormatNumber(float value, int decimals,
                         const TFormatSettings& settings = DefaultFormatSettings);

}  // namespace tetraeder

#endif  // TETRAEDER_NUMTEXT_NUMTEXT_H
