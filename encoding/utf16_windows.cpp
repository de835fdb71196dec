// The program's UTF-8 and the Windows API's UTF-16, each converted to the other
// by Windows itself.
#include <windows.h>

#include <climits>
#include <new>

#include "encoding/encoding.h"

namespace tetraeder {

namespace {

int CheckedLength(size_t size) {
  // The API takes lengths as int; a larger size throws here rather than being cut by the cast.
  if (size > static_cast<size_t>(INT_MAX)) throw std::bad_alloc();
  return static_cast<int>(size);
}

}  // namespace

std::wstring Utf8ToWide(std::string_view text) {
  // Windows rejects a length of 0, so empty text returns before the call.
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  // This first call only counts: the three bytes of U+20AC give wide = 1, no terminator included.
  const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring result(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), wide);
  return result;
}

std::string WideToUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  // With CP_UTF8 the last two arguments must be null, or the call fails.
  const int narrow =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(narrow), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), narrow, nullptr, nullptr);
  return result;
}

}  // namespace tetraeder
