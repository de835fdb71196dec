#ifndef TETRAEDER_APP_WIN32_THEME_FUNCTIONS_H
#define TETRAEDER_APP_WIN32_THEME_FUNCTIONS_H

// The visual styles' drawing functions that the owner-drawn close button
// uses, from uxtheme.dll in the system folder, loaded at their first use
// (system_library.h: uxtheme is no KnownDLL, so the program does not import
// it).

// uxtheme.h needs the types of windows.h.
// clang-format off
#include <windows.h>
#include <uxtheme.h>
// clang-format on

namespace tetraeder {

struct ThemeFunctions {
  decltype(&::OpenThemeData) OpenThemeData;
  decltype(&::CloseThemeData) CloseThemeData;
  decltype(&::DrawThemeBackground) DrawThemeBackground;
  decltype(&::DrawThemeParentBackground) DrawThemeParentBackground;
  decltype(&::GetThemeBackgroundContentRect) GetThemeBackgroundContentRect;
  decltype(&::IsThemeBackgroundPartiallyTransparent) IsThemeBackgroundPartiallyTransparent;
};

// The functions, or nullptr when the system has no uxtheme.dll with all of
// them: the button is then drawn in the classic look.
const ThemeFunctions* Themes();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_THEME_FUNCTIONS_H
