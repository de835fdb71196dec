// The Windows window reaching into the Qt window: the header must not be
// found.
#include <windows.h>

#include "app/form/form.h"
#include "app/qt/application.h"
