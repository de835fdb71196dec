#ifndef TETRAEDER_APP_APPLICATION_TITLE_H
#define TETRAEDER_APP_APPLICATION_TITLE_H

#include <string>
#include <string_view>

namespace tetraeder {

// The characters that end a folder in a path of this platform: "/" on
// POSIX systems, "\" and "/" on Windows.
#ifdef _WIN32
inline constexpr std::string_view kFolderSeparators = "\\/";
#else
inline constexpr std::string_view kFolderSeparators = "/";
#endif

// The file name of `path` without its folder and without its last extension:
// "/usr/bin/tetraeder" -> "tetraeder", "a.b.exe" -> "a.b", ".exe" -> "".
std::string TitleFromExecutablePath(std::string_view path);

// The application title: the running executable's current file name, looked
// up anew on every call (a renamed program file shows its new name).
std::string ApplicationTitle();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_APPLICATION_TITLE_H
