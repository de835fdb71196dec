// Shared code that uses Qt itself: Qt's headers must not be found.
#include <QString>

#include "app/form/form.h"
