#ifndef TETRAEDER_APP_ANSI_TEXT_H
#define TETRAEDER_APP_ANSI_TEXT_H

#include <string>
#include <string_view>

namespace tetraeder {

// `text`, bytes that are not UTF-8, read as text of the system's legacy
// character set and converted to UTF-8: on Windows its ANSI code page
// (ansi_text_windows.cpp); on Linux, which has none, Latin-1, one
// character per byte (ansi_text_posix.cpp).
std::string AnsiTextAsUtf8(std::string_view text);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_ANSI_TEXT_H
