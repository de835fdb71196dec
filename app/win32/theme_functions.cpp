/*
 * Looks up the uxtheme functions at run time and keeps the outcome for the life of the process.
 * The first call of Themes() runs the loader; later calls give out a pointer into the same static
 * table, or nullptr.
 */
#include "theme_functions.h"

#include <optional>

#include "system_library.h"

namespace tetraeder {

namespace {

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
  // All or nothing: one missing export gives up the whole table, so callers need to check only the
  // pointer from Themes(), not each member.
  if (!f.OpenThemeData || !f.CloseThemeData || !f.DrawThemeBackground ||
      !f.DrawThemeParentBackground || !f.GetThemeBackgroundContentRect ||
      !f.IsThemeBackgroundPartiallyTransparent) {
    return std::nullopt;
  }
  return f;
}

}  // namespace

const ThemeFunctions* Themes() {
  // A failed load is kept too, as an empty optional, and is not tried again.
  static const std::optional<ThemeFunctions> functions = LoadThemeFunctions();
  return functions ? &*functions : nullptr;
}

}  // namespace tetraeder
