// On Windows, bytes that are not UTF-8 (an error's message) are read in the
// system's ANSI code page. Under Wine that code page follows the locale
// LANG names, so CTest runs these cases once per locale
// (app_test.ansi_code_page.*), and TETRAEDER_ANSI_CODE_PAGE names the code
// page the run must find; without it there is nothing to compare with.
// (That the error dialog reads only a message that is no UTF-8 this way:
// tests/app/reporting/dialog_text_test.cpp.)

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "encoding/encoding.h"

namespace tetraeder {
namespace {

struct CodePageCase {
  UINT codePage;
  const char* what;
  std::string bytes;
  std::string utf8;
};

const CodePageCase kCases[] = {
    {1252, "euro sign and umlauts", "\x80 Gr\xFC\xDF", "\xE2\x82\xAC Gr\xC3\xBC\xC3\x9F"},
    // Latin-1 would read 0x85 as the C1 control NEL.
    {1252, "ellipsis, no control", "a\x85z", "a\xE2\x80\xA6z"},
    {1251, "Cyrillic", "\xC0\xE1\xE2", "\xD0\x90\xD0\xB1\xD0\xB2"},
    {1251, "ASCII beside Cyrillic", "abc \xC0", "abc \xD0\x90"},
    {932, "two bytes a character", "\x82\xA0\x8A\xBF", "\xE3\x81\x82\xE6\xBC\xA2"},
    {932, "a one-byte katakana", "\xB1", "\xEF\xBD\xB1"},
};

TEST(AnsiText, MessagesThatAreNoUtf8AreReadInTheAnsiCodePage) {
  const char* expected = std::getenv("TETRAEDER_ANSI_CODE_PAGE");
  if (!expected) GTEST_SKIP() << "run by CTest once per locale";
  const UINT codePage = GetACP();
  ASSERT_EQ(codePage, std::strtoul(expected, nullptr, 10));
  bool any = false;
  for (const CodePageCase& c : kCases) {
    if (c.codePage != codePage) continue;
    any = true;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AnsiTextAsUtf8(c.bytes), c.utf8);
  }
  EXPECT_TRUE(any) << "no case for code page " << codePage;
}

}  // namespace
}  // namespace tetraeder
