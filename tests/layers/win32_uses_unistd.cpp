// The Windows window using POSIX: the include check must reject it.
#include <windows.h>

#include <unistd.h>
