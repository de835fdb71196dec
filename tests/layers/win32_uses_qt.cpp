// The Windows window using Qt: Qt's headers must not be found.
#include <windows.h>

#include "app/form/form.h"
#include <QWidget>
