#ifndef TETRAEDER_APP_QT_DISPLAY_CHECK_H
#define TETRAEDER_APP_QT_DISPLAY_CHECK_H

#include <functional>
#include <optional>
#include <string>

namespace tetraeder {

// Reads an environment variable: its value, or nullptr when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The one-line reason why no window can be opened, or nothing when a
// display is named: DISPLAY or WAYLAND_DISPLAY, or a platform chosen with
// QT_QPA_PLATFORM. Empty values count as not set.
std::optional<std::string> MissingDisplayReason(const EnvironmentReader& getenv);
std::optional<std::string> MissingDisplayReason();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_DISPLAY_CHECK_H
