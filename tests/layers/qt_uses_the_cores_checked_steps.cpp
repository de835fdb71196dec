// The Qt window reaching past the numeric core's public headers into its
// checked steps: the header must not be found.
#include "errors/exceptions.h"
#include "fp/float_steps.h"
