// The Qt window reaching into the page's bindings and emscripten: the layer
// check must reject both includes.
#include <emscripten.h>

#include "app/form/form.h"
#include "app/web/page_bindings.h"
