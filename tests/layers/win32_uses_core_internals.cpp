// The Windows window reaching into the number texts' own headers: the layer
// check must reject it.
#include <windows.h>

#include "app/win32/main_window.h"
#include "numtext/numtext.h"
#include "numtext/powers_of_ten.h"
