/*
 * Turns the running executable's path into the application title, with a fixed name when no path
 * is known.
 */
#include "app/application_title.h"

#include "executable_path.h"

namespace tetraeder {

std::string TitleFromExecutablePath(std::string_view path) {
  const auto separator = path.find_last_of(kFolderSeparators);
  std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
  // Searched after the folder is gone, so a folder's dot cuts nothing.
  const auto dot = name.find_last_of('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

std::string ApplicationTitle() {
  const std::optional<std::string> path = ExecutablePath();
  if (!path) return "tetraeder";
  return TitleFromExecutablePath(*path);
}

}  // namespace tetraeder
