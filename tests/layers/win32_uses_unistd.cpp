// The Windows window using POSIX: the include check must reject it.
#include <unistd.h>
#include <windows.h>
