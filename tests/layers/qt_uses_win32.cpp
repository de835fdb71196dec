// The Qt window reaching into the Windows window: the header must not be
// found.
#include "app/form/form.h"
#include "app/win32/main_window.h"
