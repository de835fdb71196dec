#ifndef TETRAEDER_APP_EXECUTABLE_PATH_H
#define TETRAEDER_APP_EXECUTABLE_PATH_H

#include <optional>
#include <string>

namespace tetraeder {

// The full path of the running program's file, in UTF-8, as the system
// knows it now, so that its last part is the file's current name (on
// Windows an NT device path where the system tells the mapped file's
// name); no value when the system does not tell
// (executable_path_posix.cpp, executable_path_windows.cpp).
std::optional<std::string> ExecutablePath();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_EXECUTABLE_PATH_H
