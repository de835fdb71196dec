#include "app/application_title.h"

#include <unistd.h>

#include <array>

namespace tetraeder {

std::string TitleFromExecutablePath(std::string_view path) {
  const auto slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

std::string ApplicationTitle() {
  // The kernel keeps this link up to date when the file is renamed.
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return "tetraeder";
  return TitleFromExecutablePath(std::string_view(buffer.data(), static_cast<size_t>(length)));
}

std::string ErrorDialogTitle(std::string_view applicationTitle) {
  return applicationTitle.empty() ? std::string("Error") : std::string(applicationTitle);
}

}  // namespace tetraeder
