// A platform file of the numeric core (named *_web.cpp): it may use
// emscripten, and the include check must accept it.
#include <emscripten.h>

#include "locale_separators.h"
