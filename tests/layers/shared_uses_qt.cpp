// Shared code that uses Qt itself: the layer check must reject it.
#include <QString>

#include "app/form/form.h"
