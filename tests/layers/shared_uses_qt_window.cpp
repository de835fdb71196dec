// Shared code that reaches into the Qt window: the header must not be
// found.
#include "app/form/form.h"
#include "app/qt/main_window.h"
