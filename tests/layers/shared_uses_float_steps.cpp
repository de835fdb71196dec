// Shared code that reaches past the numeric core's public headers into its
// checked steps: the header must not be found.
#include "app/form/form.h"
#include "fp/float_environment.h"
#include "fp/float_steps.h"
