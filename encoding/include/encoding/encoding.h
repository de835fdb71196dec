#ifndef TETRAEDER_ENCODING_ENCODING_H
#define TETRAEDER_ENCODING_ENCODING_H

// Text encodings, all in one place. The program's own texts are UTF-8; the
// platforms hand over UTF-16 (Windows, the Windows locale items) and bytes
// of their legacy character set (an error message that is no UTF-8).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tetraeder {

namespace utf8 {

// One character as its UTF-8 bytes, held without allocation.
struct Sequence {
  char bytes[4] = {};
  std::size_t size = 0;
  std::string_view View() const { return {bytes, size}; }
};

// The UTF-8 bytes of one character. 0 gives no bytes (no separator); a
// value that is not a Unicode scalar value (a surrogate, or beyond
// U+10FFFF) gives U+FFFD, the replacement character.
Sequence Encode(char32_t c);

// True when text is well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing beyond U+10FFFF, no sequence cut
// short.
bool IsValid(std::string_view text);

// One character read from the front of a text, and the bytes it took.
struct Decoded {
  char32_t character;
  std::size_t size;
};

// The first character of `text`: a well-formed sequence is read whole;
// anything else (a stray continuation byte, an overlong form, a surrogate,
// a value beyond U+10FFFF, a sequence cut short) takes one byte and reads
// as U+FFFD, so that the next character starts at the next byte. An empty
// text gives {0, 0}.
Decoded DecodeFirst(std::string_view text);

}  // namespace utf8

// The first character of a UTF-16 text: a surrogate pair joined into one
// character, 0 for an empty text, no value for a lone surrogate.
std::optional<char32_t> FirstCharacterOfUtf16(std::u16string_view text);

#ifdef _WIN32
// The Windows API's UTF-16 (utf16_windows.cpp).
// UTF-8 to UTF-16; an invalid sequence becomes U+FFFD.
std::wstring Utf8ToWide(std::string_view text);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);
#endif

// `text`, bytes that are not UTF-8, read as text of the system's legacy
// character set and converted to UTF-8: on Windows its ANSI code page
// (ansi_text_windows.cpp); on Linux, which has none, Latin-1, one
// character per byte (ansi_text_posix.cpp).
std::string AnsiTextAsUtf8(std::string_view text);

}  // namespace tetraeder

#endif  // TETRAEDER_ENCODING_ENCODING_H
