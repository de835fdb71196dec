/*
 * Flushes first, because _Exit need not write out buffered C streams.
 */
#include "app/reporting/end_program.h"

#include <cstdio>
#include <cstdlib>

namespace tetraeder {

void EndProgramNow(int exitCode) {
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

}  // namespace tetraeder
