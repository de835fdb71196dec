// A DLL that someone left in the Downloads folder under the name of a
// system DLL (built as uxtheme.dll, msimg32.dll, dwmapi.dll and
// uiautomationcore.dll). When any process loads it, it leaves a mark: an
// empty file named after itself with ".loaded" appended, in its own folder.
// It exports nothing; a program that imported functions from it would get
// Wine's stubs for them.
//
// Built without the C run-time: the entry point is DllMain itself.

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t path[MAX_PATH + 16];
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return TRUE;
  lstrcpyW(path + length, L".loaded");
  HANDLE mark = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
  return TRUE;
}
