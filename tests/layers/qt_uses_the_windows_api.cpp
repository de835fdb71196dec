// The Qt window using the Windows API: the include check must reject it.
#include <windows.h>

#include "app/form/form.h"
