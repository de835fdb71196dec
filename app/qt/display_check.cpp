/*
 * Decides from environment variables alone whether a display is named, without trying to connect.
 */
#include "display_check.h"

#include <cstdlib>

namespace tetraeder {

std::optional<std::string> MissingDisplayReason(const EnvironmentReader& getenv) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = getenv(name);
    // One non-empty value is enough and is not checked further: DISPLAY=:99 passes even without a
    // server there.
    if (value != nullptr && *value != '\0') return std::nullopt;
  }
  return std::string(
      "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set "
      "(and QT_QPA_PLATFORM names no platform)");
}

std::optional<std::string> MissingDisplayReason() {
  return MissingDisplayReason([](const char* name) { return std::getenv(name); });
}

}  // namespace tetraeder
