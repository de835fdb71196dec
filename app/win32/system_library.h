#ifndef TETRAEDER_APP_WIN32_SYSTEM_LIBRARY_H
#define TETRAEDER_APP_WIN32_SYSTEM_LIBRARY_H

// DLLs only from the system folder. Windows looks for a DLL that a program
// loads by name first in the program's own folder: a uxtheme.dll lying in
// Downloads beside the program would run with the user's rights. The
// program file therefore imports only DLLs that Windows always takes from
// the system (its KnownDLLs, and the common controls from the side-by-side
// store, which the manifest names); everything else is loaded here, at its
// first use, from the system folder alone.

#include <windows.h>

namespace tetraeder {

// From now on every DLL that the process loads by name without saying
// where, its own and those the system's DLLs load later for themselves,
// comes from the system folder. Called first of all.
void LoadDllsFromTheSystemFolderOnly();

// The system's DLL `name` (e.g. L"uxtheme.dll"), loaded from the system
// folder together with the DLLs it needs; nullptr when it cannot be loaded.
// Never freed: it stays for the life of the process.
HMODULE LoadSystemLibrary(const wchar_t* name);

// The function `name` of `module` as a pointer of type `Function`, or
// nullptr.
template <typename Function>
Function SystemFunction(HMODULE module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_SYSTEM_LIBRARY_H
