// The page's bindings using Qt: Qt's headers must not be found.
#include <emscripten.h>

#include "app/form/form.h"
#include <QWidget>
