// Shared code that uses Qt itself: Qt's headers must not be found.
#include "app/form/form.h"
#include <QString>
