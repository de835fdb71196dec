// The Qt window using Qt, its own folder and the shared layer: the layer
// check must accept it.
#include <QWidget>

#include "app/form/form.h"
#include "app/qt/main_window.h"
