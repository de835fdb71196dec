// Shared code using every public header of the numeric core: the layer
// check must accept it.
#include "app/reporting/reporter.h"
#include "encoding/encoding.h"
#include "errors/exceptions.h"
#include "fp/float_environment.h"
#include "measures/measures.h"
#include "numtext/numtext.h"
