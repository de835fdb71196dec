// Number-text code using the own headers of the core layers it links: the
// layer check must accept it, since only the layers above the core are held
// to its public headers.
#include "encoding/encoding.h"
#include "errors/exceptions.h"
#include "fp/float_steps.h"
#include "numtext/locale_separators.h"
#include "numtext/powers_of_ten.h"
