// The Qt window using POSIX and X11 beside Qt: the include check must
// accept it.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QWidget>

#include "app/form/form.h"
