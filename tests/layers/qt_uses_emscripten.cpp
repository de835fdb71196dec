// The Qt window using emscripten: the include check must reject it.
#include <emscripten.h>

#include "app/form/form.h"
