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

// Reads the separators of the user's numeric locale (LC_ALL, else
// LC_NUMERIC, else LANG) into DefaultFormatSettings. Changes no
// process-wide locale. Fallbacks "." and "," when the locale cannot be
// loaded.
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
