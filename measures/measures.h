#ifndef TETRAEDER_MEASURES_MEASURES_H
#define TETRAEDER_MEASURES_MEASURES_H

#include "errors/exceptions.h"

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

// Sets the calling thread's floating-point environment: round to nearest,
// subnormals kept as they are (no flush-to-zero, no denormals-are-zero),
// all exception flags clear. Traps stay masked: faults are found by the
// program's own checks after each step.
void InitFloatEnvironment();

}  // namespace tetraeder

#endif  // TETRAEDER_MEASURES_MEASURES_H
