#include "fp/float_environment.h"

#include <cfenv>

#include "errors/exceptions.h"
#include "fp/float_steps.h"

#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#define TETRAEDER_HAVE_MXCSR 1
#endif

namespace tetraeder {

#if TETRAEDER_HAVE_MXCSR
namespace {
// SSE control and status register at start-up: every exception masked,
// round to nearest (rounding control 00), flush-to-zero and
// denormals-are-zero off, all six exception flags clear.
constexpr unsigned kMaskInvalid = 1u << 7;
constexpr unsigned kMaskDenormal = 1u << 8;
constexpr unsigned kMaskDivByZero = 1u << 9;
constexpr unsigned kMaskOverflow = 1u << 10;
constexpr unsigned kMaskUnderflow = 1u << 11;
constexpr unsigned kMaskPrecision = 1u << 12;
constexpr unsigned kStartUpMxcsr =
    kMaskInvalid | kMaskDenormal | kMaskDivByZero | kMaskOverflow | kMaskUnderflow | kMaskPrecision;
static_assert(kStartUpMxcsr == 0x1F80);
}  // namespace
#endif

void InitFloatEnvironment() {
  // The default environment: round to nearest, exceptions masked, flags clear.
  std::fesetenv(FE_DFL_ENV);
#if TETRAEDER_HAVE_MXCSR
  _mm_setcsr(kStartUpMxcsr);
#endif
}

namespace fp {

void RaiseOverflow() {
  InitFloatEnvironment();
  throw EOverflow();
}

void RaiseInvalidOp() {
  InitFloatEnvironment();
  throw EInvalidOp();
}

void RaiseDivByZero() {
  InitFloatEnvironment();
  throw EDivByZero();
}

}  // namespace fp
}  // namespace tetraeder
