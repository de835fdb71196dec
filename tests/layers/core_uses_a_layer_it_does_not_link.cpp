// Number-text code that reaches into the tetrahedron formulas, a layer its
// library does not link: the header must not be found.
#include "errors/exceptions.h"
#include "measures/measures.h"
#include "numtext/numtext.h"
