// The running program's path in a web browser: the path of the page's
// script that holds the program (the address's path, "/tetraeder.js"); under
// Node.js the script file node was started with.
#include <emscripten.h>

#include <array>

#include "executable_path.h"

namespace tetraeder {
namespace {

#ifdef EM_JS_DEPS
EM_JS_DEPS(tetraeder_executable_path, "$stringToUTF8");
#endif

// Writes the path as UTF-8 into `buffer`; its length in bytes, or -1 when
// there is none.
// clang-format off
EM_JS(int, tetraeder_script_path, (char* buffer, int size), {
  let path;
  if (typeof process === "object" && process.argv && process.argv[1]) {
    path = process.argv[1];
  } else if (typeof _scriptDir === "string" && _scriptDir !== "") {
    try {
      path = decodeURIComponent(new URL(_scriptDir).pathname);
    } catch (error) {
      return -1;
    }
  } else {
    return -1;
  }
  return stringToUTF8(path, buffer, size);
});
// clang-format on

}  // namespace

std::optional<std::string> ExecutablePath() {
  std::array<char, 4096> buffer{};
  const int length = tetraeder_script_path(buffer.data(), static_cast<int>(buffer.size()));
  if (length <= 0) return std::nullopt;
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace tetraeder
