/*
 * Looks up five dwmapi.dll entry points by name at run time and offers them as one table, complete
 * or not at all. The first call of Dwm() does the loading; later calls return the same answer, a
 * failure included.
 */
#include "dwm_functions.h"

#include <optional>

#include "system_library.h"

namespace tetraeder {

namespace {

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
  // One missing entry point rejects the whole table, so a caller that holds a table can call its
  // members without testing each for null.
  if (!f.DwmIsCompositionEnabled || !f.DwmSetWindowAttribute || !f.DwmSetIconicThumbnail ||
      !f.DwmSetIconicLivePreviewBitmap || !f.DwmInvalidateIconicBitmaps) {
    return std::nullopt;
  }
  return f;
}

}  // namespace

const DwmFunctions* Dwm() {
  static const std::optional<DwmFunctions> functions = LoadDwmFunctions();
  return functions ? &*functions : nullptr;
}

}  // namespace tetraeder
