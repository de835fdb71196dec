#ifndef TETRAEDER_APP_WIDE_TEXT_H
#define TETRAEDER_APP_WIDE_TEXT_H

// The program's texts are UTF-8; the Windows API speaks UTF-16 (Windows only).

#include <string>
#include <string_view>

namespace tetraeder {

// UTF-8 to UTF-16; an invalid sequence becomes U+FFFD.
std::wstring Utf8ToWide(std::string_view text);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIDE_TEXT_H
