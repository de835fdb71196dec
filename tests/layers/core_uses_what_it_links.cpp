// Number-text code using the public headers of the layers it links, the
// checked steps it links privately and its own headers: it compiles.
#include "encoding/encoding.h"
#include "errors/exceptions.h"
#include "fp/bit_cast.h"
#include "fp/float_steps.h"
#include "locale_separators.h"
#include "numtext/numtext.h"
#include "powers_of_ten.h"
