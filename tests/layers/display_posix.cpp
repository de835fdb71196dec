// A platform file (named *_posix.cpp) that uses X11: X11 is the Qt window's,
// not POSIX, and the include check must reject it.
#include <unistd.h>
#include <xcb/xcb.h>
