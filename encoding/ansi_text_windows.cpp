// Bytes that are not UTF-8 on Windows: text of the system's ANSI code page
// (CP_ACP), through UTF-16. A byte that means nothing in that code page (a
// lead byte without its trail byte in an Asian code page) becomes the
// system's default character.
#include <windows.h>

#include <climits>
#include <new>

#include "encoding/encoding.h"

namespace tetraeder {

std::string AnsiTextAsUtf8(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > static_cast<std::size_t>(INT_MAX)) throw std::bad_alloc();
  const int length = static_cast<int>(text.size());
  const int wide = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  std::wstring utf16(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, utf16.data(), wide);
  return WideToUtf8(utf16);
}

}  // namespace tetraeder
