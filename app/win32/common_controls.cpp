#include "common_controls.h"

#include "errors/exceptions.h"
#include "system_library.h"

namespace tetraeder {

namespace {

CommonControls LoadCommonControls() {
  // The common controls load uxtheme.dll as they start, and uxtheme loads
  // msimg32.dll when it first draws. Windows takes both from the system
  // folder once the search is restricted to it; Wine's own DLLs load what
  // they delay-load by the standard search path all the same, the
  // program's folder first. Loaded here from the system folder, both are
  // found among the loaded modules instead.
  LoadSystemLibrary(L"uxtheme.dll");
  LoadSystemLibrary(L"msimg32.dll");
  HMODULE comctl32 = LoadSystemLibrary(L"comctl32.dll");
  CommonControls f{};
  f.InitCommonControlsEx =
      SystemFunction<decltype(f.InitCommonControlsEx)>(comctl32, "InitCommonControlsEx");
  f.SetWindowSubclass =
      SystemFunction<decltype(f.SetWindowSubclass)>(comctl32, "SetWindowSubclass");
  f.RemoveWindowSubclass =
      SystemFunction<decltype(f.RemoveWindowSubclass)>(comctl32, "RemoveWindowSubclass");
  f.DefSubclassProc = SystemFunction<decltype(f.DefSubclassProc)>(comctl32, "DefSubclassProc");
  f.TaskDialogIndirect =
      SystemFunction<decltype(f.TaskDialogIndirect)>(comctl32, "TaskDialogIndirect");
  if (!f.InitCommonControlsEx || !f.SetWindowSubclass || !f.RemoveWindowSubclass ||
      !f.DefSubclassProc) {
    throw Exception("cannot load the system's common controls (comctl32.dll)");
  }
  return f;
}

}  // namespace

const CommonControls& CommonControlsFunctions() {
  static const CommonControls functions = LoadCommonControls();
  return functions;
}

}  // namespace tetraeder
