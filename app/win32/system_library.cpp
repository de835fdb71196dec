#include "system_library.h"

#include <array>
#include <string>

namespace tetraeder {

void LoadDllsFromTheSystemFolderOnly() {
  // Windows 8 and later have SetDefaultDllDirectories; Windows 7 only with
  // its update KB2533623, so it is looked up rather than imported (a
  // missing import would keep the program from starting). kernel32 is in
  // every process: GetModuleHandleW loads nothing.
  using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
  const auto setDefault = SystemFunction<SetDefaultDllDirectoriesFunction>(
      GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
  if (setDefault) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
  if (HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
  // A Windows 7 without KB2533623 knows no LOAD_LIBRARY_SEARCH_SYSTEM32 and
  // refuses the flag: the full path of the file in the system folder, with
  // the DLLs it needs searched from that folder first.
  if (GetLastError() != ERROR_INVALID_PARAMETER) return nullptr;
  std::array<wchar_t, MAX_PATH> folder{};
  const UINT length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  if (length == 0 || length >= folder.size()) return nullptr;
  const std::wstring path = std::wstring(folder.data(), length) + L"\\" + name;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace tetraeder
