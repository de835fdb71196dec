// The Windows window reaching into the Qt window and Qt: the layer check
// must reject both includes.
#include <QWidget>

#include "app/form/form.h"
#include "app/qt/application.h"
