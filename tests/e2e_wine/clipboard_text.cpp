// clipboard_text: writes the Windows clipboard's Unicode text to standard
// output as UTF-8, byte for byte as the clipboard holds it (CR LF stays
// CR LF). The end-to-end test runs it under Wine beside the program, to see
// what a Windows program would paste, which the X11 clipboard does not
// show exactly (Wine hands X11 the text with LF line breaks).
//
// Exit status 0 with the text, 1 when the clipboard holds no text, 2 when
// the clipboard could not be opened within a minute.

#include <windows.h>

#include <string>

namespace {

// Another program may hold the clipboard open for a moment.
bool OpenClipboardPatiently() {
  const ULONGLONG end = GetTickCount64() + 60000;
  while (!OpenClipboard(nullptr)) {
    if (GetTickCount64() >= end) return false;
    Sleep(10);
  }
  return true;
}

std::string ToUtf8(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
  bytes.pop_back();  // the terminating zero
  return bytes;
}

}  // namespace

int main() {
  if (!OpenClipboardPatiently()) return 2;
  std::string bytes;
  bool found = false;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      bytes = ToUtf8(text);
      found = true;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  if (!found) return 1;
  // WriteFile, not the C library's stdout, so no byte is translated.
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD written = 0;
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (!WriteFile(out, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written,
                   nullptr) ||
        written == 0) {
      return 2;
    }
    done += written;
  }
  return 0;
}
