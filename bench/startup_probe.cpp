// startup_probe: starts a program and reports how long it takes from exec
// to the X server mapping its top-level window, and its resident memory
// once the window is up.
//
//   startup_probe [--settle-ms N] [--timeout-ms N] [--title TITLE] -- PROGRAM [ARGS...]
//
// It listens for SubstructureNotify on the root window before it forks, so
// the MapNotify of the new top-level window reaches it as an event (no
// polling), and it timestamps that event against a clock read just before
// the fork. With --title, only a window of that title counts (a program
// under Wine maps a tiny application window of its own besides its main
// window). It then waits N ms (default 500) so that the first paint is
// done, reads VmRSS from /proc/PID/status, and ends the program it started
// (SIGTERM, then SIGKILL after two seconds), by its PID only.
//
// Prints one line: map_ms=<ms> rss_kib=<KiB> size=<W>x<H> window=<id>
// Exit status 0 on success, 1 when the program ended or timed out before
// mapping a window, 2 on a usage or X error.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

int g_child_pipe[2] = {-1, -1};

void OnChild(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(g_child_pipe[1], &byte, 1);
  errno = saved;
}

double Now() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The _NET_WM_PID of a window, or 0 when it has none.
long WindowPid(Display* display, Window window) {
  static const Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, rest;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &rest, &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && count == 1) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

// The window's title (_NET_WM_NAME, else WM_NAME), empty when it has none.
std::string WindowTitle(Display* display, Window window) {
  static const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
  static const Atom utf8_string = XInternAtom(display, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, rest;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, net_wm_name, 0, 1024, False, utf8_string, &type, &format,
                         &count, &rest, &data) == Success &&
      data != nullptr) {
    if (type == utf8_string && format == 8) title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

void EndChild(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

int Usage() {
  std::fprintf(stderr,
               "usage: startup_probe [--settle-ms N] [--timeout-ms N] [--title TITLE] -- PROGRAM "
               "[ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int settle_ms = 500;
  int timeout_ms = 20000;
  const char* title = nullptr;
  int first = 1;
  for (; first < argc; ++first) {
    const std::string arg = argv[first];
    if (arg == "--") {
      ++first;
      break;
    }
    if (arg == "--settle-ms" && first + 1 < argc) {
      settle_ms = std::atoi(argv[++first]);
    } else if (arg == "--timeout-ms" && first + 1 < argc) {
      timeout_ms = std::atoi(argv[++first]);
    } else if (arg == "--title" && first + 1 < argc) {
      title = argv[++first];
    } else {
      return Usage();
    }
  }
  if (first >= argc) return Usage();

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_probe: cannot open display %s\n", std::getenv("DISPLAY"));
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  const int x_fd = ConnectionNumber(display);
  fcntl(x_fd, F_SETFD, FD_CLOEXEC);

  if (pipe2(g_child_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return 2;
  struct sigaction action {};
  action.sa_handler = OnChild;
  action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  sigaction(SIGCHLD, &action, nullptr);

  const double start = Now();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    execvp(argv[first], argv + first);
    std::fprintf(stderr, "startup_probe: cannot run %s: %s\n", argv[first], std::strerror(errno));
    _exit(127);
  }

  Window mapped = 0;
  double mapped_at = 0;
  while (mapped == 0) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect) {
        continue;
      }
      const double at = Now();
      const long owner = WindowPid(display, event.xmap.window);
      if (owner != 0 && owner != pid) continue;
      if (title != nullptr && WindowTitle(display, event.xmap.window) != title) continue;
      mapped = event.xmap.window;
      mapped_at = at;
      break;
    }
    if (mapped != 0) break;

    const int left = timeout_ms - static_cast<int>(Now() - start);
    if (left <= 0) {
      std::fprintf(stderr, "startup_probe: no window within %d ms\n", timeout_ms);
      EndChild(pid);
      return 1;
    }
    pollfd fds[2] = {{x_fd, POLLIN, 0}, {g_child_pipe[0], POLLIN, 0}};
    if (poll(fds, 2, left) < 0 && errno != EINTR) return 2;
    if (fds[1].revents & POLLIN) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "startup_probe: %s ended before mapping a window (status %d)\n",
                     argv[first], status);
        return 1;
      }
      char drain[16];
      while (read(g_child_pipe[0], drain, sizeof drain) > 0) {
      }
    }
  }

  XWindowAttributes attributes{};
  XGetWindowAttributes(display, mapped, &attributes);

  // Let the first paint finish, then take the resident memory.
  usleep(static_cast<useconds_t>(settle_ms) * 1000);
  const long rss = ResidentKiB(pid);
  EndChild(pid);
  XCloseDisplay(display);

  std::printf("map_ms=%.2f rss_kib=%ld size=%dx%d window=0x%lx\n", mapped_at - start, rss,
              attributes.width, attributes.height, static_cast<unsigned long>(mapped));
  return rss > 0 ? 0 : 1;
}
