// The Qt window reaching into the Windows window and the Windows API: the
// layer check must reject both includes.
#include <windows.h>

#include "app/form/form.h"
#include "app/win32/main_window.h"
