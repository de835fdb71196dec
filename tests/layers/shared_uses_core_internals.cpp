// Shared code that reaches past the numeric core's public headers into the
// core's own: the layer check must reject both of those includes, and only
// those.
#include "app/form/form.h"
#include "fp/float_steps.h"
#include "numtext/locale_separators.h"
#include "numtext/numtext.h"
