// Shared code that reaches into the Qt window: the layer check must reject
// it (tests/CMakeLists.txt).
#include "app/form/form.h"
#include "app/qt/main_window.h"
