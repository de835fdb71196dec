// Shared code, not a platform file, that uses emscripten: the include check
// must reject it.
#include <emscripten/val.h>

#include "app/form/form.h"
