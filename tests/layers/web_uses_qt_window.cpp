// The page's bindings reaching into the Qt window: the header must not be
// found.
#include <emscripten.h>

#include "app/form/form.h"
#include "app/qt/main_window.h"
