// Shared code, not a platform file, that uses the Windows API: the include
// check must reject it.
#include <windows.h>

#include "app/form/form.h"
