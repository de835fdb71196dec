#include "system_libraries.h"

#include <array>
#include <optional>
#include <string>

#include "errors/exceptions.h"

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

std::optional<ThemeFunctions> LoadThemeFunctions() {
  HMODULE uxtheme = LoadSystemLibrary(L"uxtheme.dll");
  if (!uxtheme) return std::nullopt;
  ThemeFunctions f{};
  f.OpenThemeData = SystemFunction<decltype(f.OpenThemeData)>(uxtheme, "OpenThemeData");
  f.CloseThemeData = SystemFunction<decltype(f.CloseThemeData)>(uxtheme, "CloseThemeData");
  f.DrawThemeBackground =
      SystemFunction<decltype(f.DrawThemeBackground)>(uxtheme, "DrawThemeBackground");
  f.DrawThemeParentBackground =
      SystemFunction<decltype(f.DrawThemeParentBackground)>(uxtheme, "DrawThemeParentBackground");
  f.GetThemeBackgroundContentRect = SystemFunction<decltype(f.GetThemeBackgroundContentRect)>(
      uxtheme, "GetThemeBackgroundContentRect");
  f.IsThemeBackgroundPartiallyTransparent =
      SystemFunction<decltype(f.IsThemeBackgroundPartiallyTransparent)>(
          uxtheme, "IsThemeBackgroundPartiallyTransparent");
  if (!f.OpenThemeData || !f.CloseThemeData || !f.DrawThemeBackground ||
      !f.DrawThemeParentBackground || !f.GetThemeBackgroundContentRect ||
      !f.IsThemeBackgroundPartiallyTransparent) {
    return std::nullopt;
  }
  return f;
}

std::optional<DwmFunctions> LoadDwmFunctions() {
  HMODULE dwmapi = LoadSystemLibrary(L"dwmapi.dll");
  if (!dwmapi) return std::nullopt;
  DwmFunctions f{};
  f.DwmIsCompositionEnabled =
      SystemFunction<decltype(f.DwmIsCompositionEnabled)>(dwmapi, "DwmIsCompositionEnabled");
  f.DwmSetWindowAttribute =
      SystemFunction<decltype(f.DwmSetWindowAttribute)>(dwmapi, "DwmSetWindowAttribute");
  f.DwmSetIconicThumbnail =
      SystemFunction<decltype(f.DwmSetIconicThumbnail)>(dwmapi, "DwmSetIconicThumbnail");
  f.DwmSetIconicLivePreviewBitmap = SystemFunction<decltype(f.DwmSetIconicLivePreviewBitmap)>(
      dwmapi, "DwmSetIconicLivePreviewBitmap");
  f.DwmInvalidateIconicBitmaps =
      SystemFunction<decltype(f.DwmInvalidateIconicBitmaps)>(dwmapi, "DwmInvalidateIconicBitmaps");
  if (!f.DwmIsCompositionEnabled || !f.DwmSetWindowAttribute || !f.DwmSetIconicThumbnail ||
      !f.DwmSetIconicLivePreviewBitmap || !f.DwmInvalidateIconicBitmaps) {
    return std::nullopt;
  }
  return f;
}

std::optional<UiAutomationFunctions> LoadUiAutomationFunctions() {
  HMODULE core = LoadSystemLibrary(L"uiautomationcore.dll");
  HMODULE strings = LoadSystemLibrary(L"oleaut32.dll");
  if (!core || !strings) return std::nullopt;
  UiAutomationFunctions f{};
  f.UiaHostProviderFromHwnd =
      SystemFunction<decltype(f.UiaHostProviderFromHwnd)>(core, "UiaHostProviderFromHwnd");
  f.UiaRaiseNotificationEvent =
      SystemFunction<decltype(f.UiaRaiseNotificationEvent)>(core, "UiaRaiseNotificationEvent");
  f.SysAllocString = SystemFunction<decltype(f.SysAllocString)>(strings, "SysAllocString");
  f.SysFreeString = SystemFunction<decltype(f.SysFreeString)>(strings, "SysFreeString");
  if (!f.UiaHostProviderFromHwnd || !f.UiaRaiseNotificationEvent || !f.SysAllocString ||
      !f.SysFreeString) {
    return std::nullopt;
  }
  return f;
}

}  // namespace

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

const CommonControls& CommonControlsFunctions() {
  static const CommonControls functions = LoadCommonControls();
  return functions;
}

const ThemeFunctions* Themes() {
  static const std::optional<ThemeFunctions> functions = LoadThemeFunctions();
  return functions ? &*functions : nullptr;
}

const DwmFunctions* Dwm() {
  static const std::optional<DwmFunctions> functions = LoadDwmFunctions();
  return functions ? &*functions : nullptr;
}

const UiAutomationFunctions* UiAutomation() {
  static const std::optional<UiAutomationFunctions> functions = LoadUiAutomationFunctions();
  return functions ? &*functions : nullptr;
}

}  // namespace tetraeder
