// The running program's path on Windows: the module file name of the
// process's executable, converted from UTF-16 to UTF-8.
#include <windows.h>

#include <string>

#include "app/executable_path.h"
#include "app/wide_text.h"

namespace tetraeder {

std::optional<std::string> ExecutablePath() {
  // Long paths may exceed MAX_PATH; the buffer grows until the name fits.
  std::wstring wide(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()));
    if (length == 0) return std::nullopt;
    if (length < wide.size()) {
      wide.resize(length);
      break;
    }
    if (wide.size() >= 32768) return std::nullopt;
    wide.resize(wide.size() * 2);
  }
  return WideToUtf8(wide);
}

}  // namespace tetraeder
