// The page's bindings using Qt: Qt's headers must not be found.
#include <emscripten.h>

#include <QWidget>

#include "app/form/form.h"
