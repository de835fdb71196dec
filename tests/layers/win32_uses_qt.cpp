// The Windows window using Qt: Qt's headers must not be found.
#include <windows.h>

#include <QWidget>

#include "app/form/form.h"
