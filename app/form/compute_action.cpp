/*
 * Chains parsing, computing and formatting, and keeps no state between calls.
 */
#include "app/form/compute_action.h"

#include "measures/measures.h"
#include "numtext/numtext.h"

namespace tetraeder {

ResultTexts ComputeResultTexts(std::string_view edgeText) {
  const double edge = ParseNumber(edgeText);
  const Measures m = ComputeMeasures(edge);
  ResultTexts texts;
  // An exception from here on discards the local texts, so no partly filled result reaches the
  // caller.
  texts.vol = FormatNumber(m.V, 2);
  texts.seitenf = FormatNumber(m.S, 2);
  texts.oberf = FormatNumber(m.O, 2);
  return texts;
}

}  // namespace tetraeder
