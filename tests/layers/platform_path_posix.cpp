// A platform file of the shared layer (named *_posix.cpp): it may use
// POSIX, and the include check must accept it.
#include <sys/stat.h>
#include <unistd.h>

#include "executable_path.h"
