// A platform file of the numeric core (named *_web.cpp): it may use
// emscripten, and the layer check must accept it.
#include <emscripten.h>

#include "numtext/locale_separators.h"
