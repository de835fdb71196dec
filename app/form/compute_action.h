#ifndef TETRAEDER_APP_FORM_COMPUTE_ACTION_H
#define TETRAEDER_APP_FORM_COMPUTE_ACTION_H

// The work of "Berechne", without the window: the edge length's text in,
// the three result fields' texts out. Each window's b_berechneClick reads
// e_eingabe, calls this, then writes e_vol, e_seitenf and e_oberf in that
// order.

#include <string>
#include <string_view>

namespace tetraeder {

struct ResultTexts {
  std::string vol;      // V, for e_vol
  std::string seitenf;  // S, for e_seitenf
  std::string oberf;    // O, for e_oberf
};

// ParseNumber of the text exactly as typed, ComputeMeasures, then
// FormatNumber of V, S and O with two decimals under the regional settings.
// Catches nothing: EConvertError for a text that is no number, EOverflow for
// a value out of range. It returns only when all three texts exist, so a
// window that writes its fields after it returns writes none on an error.
ResultTexts ComputeResultTexts(std::string_view edgeText);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_FORM_COMPUTE_ACTION_H
