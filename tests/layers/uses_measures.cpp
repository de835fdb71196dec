// A number-text file that reaches into the tetrahedron formulas: the layer
// check must reject it (tests/CMakeLists.txt).
#include "errors/exceptions.h"
#include "measures/measures.h"
#include "numtext/numtext.h"
