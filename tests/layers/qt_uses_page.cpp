// The Qt window reaching into the page's bindings: the header must not be
// found.
#include "app/form/form.h"
#include "app/web/page.h"
