#include "close_glyph.h"

namespace tetraeder {

namespace {

// The raw bytes of an RCDATA resource, which live as long as the module.
bool ResourceBytes(HINSTANCE instance, const wchar_t* name, const BYTE*& data, DWORD& size) {
  HRSRC info = FindResourceW(instance, name, RT_RCDATA);
  if (!info) return false;
  HGLOBAL loaded = LoadResource(instance, info);
  if (!loaded) return false;
  data = static_cast<const BYTE*>(LockResource(loaded));
  size = SizeofResource(instance, info);
  return data != nullptr && size > 0;
}

// The version of the icon format that CreateIconFromResourceEx reads.
constexpr DWORD kIconFormatVersion = 0x00030000;

}  // namespace

CloseGlyph::CloseGlyph(HINSTANCE instance) {
  const BYTE* data = nullptr;
  DWORD dataSize = 0;
  if (!ResourceBytes(instance, L"BTN_CLOSE", data, dataSize)) return;
  // Since Windows Vista a PNG image is one of the forms an icon's image
  // takes: user32 decodes it, with its alpha, at the image's own size (no
  // size asked, no LR_DEFAULTSIZE).
  HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(data), dataSize, TRUE, kIconFormatVersion,
                                        0, 0, LR_DEFAULTCOLOR);
  if (!icon) return;
  ICONINFO info{};
  BITMAP color{};
  const bool measured = GetIconInfo(icon, &info) && info.hbmColor &&
                        GetObjectW(info.hbmColor, sizeof(color), &color) == sizeof(color);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (!measured || color.bmWidth <= 0 || color.bmHeight <= 0) {
    DestroyIcon(icon);
    return;
  }
  icon_ = icon;
  size_ = SIZE{color.bmWidth, color.bmHeight};
}

CloseGlyph::~CloseGlyph() {
  if (icon_) DestroyIcon(icon_);
}

void CloseGlyph::Draw(HDC dc, int x, int y) const {
  if (icon_) DrawIconEx(dc, x, y, icon_, size_.cx, size_.cy, 0, nullptr, DI_NORMAL);
}

}  // namespace tetraeder
