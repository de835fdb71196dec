#ifndef TETRAEDER_TESTS_E2E_WINE_CALL_RECORD_H
#define TETRAEDER_TESTS_E2E_WINE_CALL_RECORD_H

// The record that the stand-in system libraries (stand_in_dwmapi.cpp,
// stand_in_uiautomationcore.cpp) and the test programs beside them keep of
// what happened, one line per event, in the order it happened: appended to
// the file that the environment variable TETRAEDER_CALL_RECORD names (a
// Windows path; Wine hands the variable on from the test), each line
// starting with the name of the process's program file. Several processes
// write to one record; each line is appended in one write, so lines never
// mix. Without the variable nothing is recorded.

#include <windows.h>

#include <string>

namespace call_record {

inline std::string Utf8(const wchar_t* text, int length = -1) {
  if (!text) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
  if (length < 0) bytes.pop_back();  // the terminating zero
  return bytes;
}

// The window's class name: the record names windows by their class, which
// stays the same from run to run, where handles do not.
inline std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  if (!window || !GetClassNameW(window, name, 64)) return "(none)";
  return Utf8(name);
}

inline std::string Point(LONG x, LONG y) { return std::to_string(x) + "," + std::to_string(y); }
inline std::string Size(LONG width, LONG height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// Appends "<program file> <line>" to the record.
inline void Record(const std::string& line) {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(L"TETRAEDER_CALL_RECORD", path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  wchar_t program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  const wchar_t* name = program;
  for (const wchar_t* c = program; *c; ++c) {
    if (*c == L'\\' || *c == L'/') name = c + 1;
  }
  const std::string text = Utf8(name) + " " + line + "\n";
  // FILE_APPEND_DATA alone: every write goes to the end of the file as one
  // piece, whichever process writes.
  HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace call_record

#endif  // TETRAEDER_TESTS_E2E_WINE_CALL_RECORD_H
