// The Qt window using Qt, its own folder and the shared layer: it compiles.
#include <QWidget>

#include "app/form/form.h"
#include "main_window.h"
