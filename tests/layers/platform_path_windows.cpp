// A platform file of the shared layer (named *_windows.cpp): it may use the
// Windows API, and the include check must accept it, and its sibling header.
#include <windows.h>

#include <string>

#include "executable_path.h"
