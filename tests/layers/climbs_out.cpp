// Shared code that reaches the Qt window by a path out of its folder: the
// include check must reject it.
#include "../qt/main_window.h"
#include "app/form/form.h"
