#ifndef TETRAEDER_FP_FLOAT_ENVIRONMENT_H
#define TETRAEDER_FP_FLOAT_ENVIRONMENT_H

namespace tetraeder {

// Sets the calling thread's floating-point environment: round to nearest,
// subnormals kept as they are (no flush-to-zero, no denormals-are-zero),
// all exception flags clear. Traps stay masked: faults are found by the
// program's own checks after each step (float_steps.h).
void InitFloatEnvironment();

}  // namespace tetraeder

#endif  // TETRAEDER_FP_FLOAT_ENVIRONMENT_H
