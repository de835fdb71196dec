// A platform file of the shared layer (named *_windows.cpp): it may use the
// Windows API, and the layer check must accept it.
#include <windows.h>

#include <string>

#include "app/executable_path.h"
