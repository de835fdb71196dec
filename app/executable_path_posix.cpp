// The running program's path on Linux: the kernel's link /proc/self/exe,
// which follows the file when it is renamed.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string_view>

#include "executable_path.h"

namespace tetraeder {
namespace {

constexpr std::string_view kDeletedSuffix = " (deleted)";

// True when `path` names the very file the process runs.
bool IsTheRunningFile(const std::string& path) {
  struct stat named {};
  struct stat running {};
  return ::stat(path.c_str(), &named) == 0 && ::stat("/proc/self/exe", &running) == 0 &&
         named.st_dev == running.st_dev && named.st_ino == running.st_ino;
}

}  // namespace

std::optional<std::string> ExecutablePath() {
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return std::nullopt;
  std::string path(buffer.data(), static_cast<std::size_t>(length));
  // Once the program's file is deleted or replaced by another file (an
  // update), the kernel appends " (deleted)" to the name it was started
  // under. That suffix is no part of the name, unless the file really is
  // called so.
  if (path.ends_with(kDeletedSuffix) && !IsTheRunningFile(path)) {
    path.resize(path.size() - kDeletedSuffix.size());
  }
  return path;
}

}  // namespace tetraeder
