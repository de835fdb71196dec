#include "application_icon.h"

namespace tetraeder {

HICON ApplicationIcon(HINSTANCE instance, bool small) {
  const int width = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  const int height = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
  return static_cast<HICON>(
      LoadImageW(instance, L"MAINICON", IMAGE_ICON, width, height, LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace tetraeder
