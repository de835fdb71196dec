// Shared code that reaches past the number texts' public header into their
// own: the header must not be found.
#include "app/form/form.h"
#include "locale_separators.h"
#include "numtext/numtext.h"
