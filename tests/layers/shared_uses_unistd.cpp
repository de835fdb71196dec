// Shared code, not a platform file, that uses POSIX: the include check must
// reject it.
#include <unistd.h>

#include "app/form/form.h"
