// The page's bindings reaching into the Qt window and Qt itself: the layer
// check must reject both includes.
#include <emscripten/bind.h>

#include <QWidget>

#include "app/form/form.h"
#include "app/qt/main_window.h"
