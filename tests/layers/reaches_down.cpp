// A file of app/ that reaches the Qt window below it by a path relative to
// itself: the include check must reject it.
#include "app/form/form.h"
#include "qt/main_window.h"
