#ifndef TETRAEDER_MEASURES_MEASURES_H
#define TETRAEDER_MEASURES_MEASURES_H

#include "errors/exceptions.h"
#include "fp/float_environment.h"  // InitFloatEnvironment, set once at start-up

namespace tetraeder {

// Edge length A (narrowed to single) and the measures of the regular
// tetrahedron: volume V, area of one face S, total surface area O.
struct Measures {
  float A, V, S, O;
};

// Computes the four singles from an edge length, each formula in a fixed
// order of single and double steps. Throws EOverflow when a step overflows
// and EInvalidOp for a signalling NaN; returns nothing then.
Measures ComputeMeasures(double edge);

}  // namespace tetraeder

#endif  // TETRAEDER_MEASURES_MEASURES_H
