// The running program's path on Windows. Windows lets a running program's
// file be renamed; the name the file has now is the name of the file that
// is mapped at the program's own image (GetMappedFileNameW, an NT device
// path such as \Device\HarddiskVolume2\Users\...\tetraeder.exe, whose last
// part is all the title needs). When Windows does not tell it, the path the
// program was loaded from (GetModuleFileNameW). Both converted from UTF-16
// to UTF-8.
// psapi.h needs the types of windows.h.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include <string>

#include "encoding/encoding.h"
#include "executable_path.h"

namespace tetraeder {

namespace {

// Long paths may exceed MAX_PATH: the buffer grows until the name fits (a
// name that fills the buffer may have been cut short).
template <typename Lookup>
std::optional<std::wstring> GrowingLookup(Lookup lookup) {
  std::wstring wide(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = lookup(wide.data(), static_cast<DWORD>(wide.size()));
    if (length == 0) return std::nullopt;
    if (length < wide.size() - 1) {
      wide.resize(length);
      return wide;
    }
    if (wide.size() >= 32768) return std::nullopt;
    wide.resize(wide.size() * 2);
  }
}

}  // namespace

std::optional<std::string> ExecutablePath() {
  HMODULE image = GetModuleHandleW(nullptr);
  std::optional<std::wstring> wide = GrowingLookup([image](wchar_t* buffer, DWORD size) {
    return GetMappedFileNameW(GetCurrentProcess(), image, buffer, size);
  });
  if (!wide) {
    wide = GrowingLookup(
        [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); });
  }
  if (!wide) return std::nullopt;
  return WideToUtf8(*wide);
}

}  // namespace tetraeder
