#include "close_button.h"

#include <vssym32.h>

#include <array>

#include "system_libraries.h"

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

GlyphCaptionPlaces PlaceGlyphAndCaption(const RECT& button, SIZE glyph, SIZE caption, int spacing) {
  const bool hasGlyph = glyph.cx > 0 && glyph.cy > 0;
  // A 75 x 25 button with a 16 x 16 glyph, a 30 x 13 caption and spacing 4 gives a block 50 wide
  // that starts at 12: the glyph takes x 12 to 28 and y 4 to 20, the caption x 32 to 62 and y 6 to
  // 19.
  const LONG blockWidth = caption.cx + (hasGlyph ? glyph.cx + spacing : 0);
  const LONG width = button.right - button.left;
  const LONG height = button.bottom - button.top;
  const LONG left = button.left + (width - blockWidth) / 2;
  GlyphCaptionPlaces places{};
  LONG x = left;
  if (hasGlyph) {
    const LONG top = button.top + (height - glyph.cy) / 2;
    places.glyph = RECT{x, top, x + glyph.cx, top + glyph.cy};
    x += glyph.cx + spacing;
  } else {
    places.glyph = RECT{x, button.top, x, button.top};
  }
  const LONG captionTop = button.top + (height - caption.cy) / 2;
  places.caption = RECT{x, captionTop, x + caption.cx, captionTop + caption.cy};
  return places;
}

int PushButtonThemeState(const ButtonLook& look) {
  if (look.disabled) return PBS_DISABLED;
  if (look.pressed) return PBS_PRESSED;
  if (look.hot) return PBS_HOT;
  // A focused push button is the window's default button.
  if (look.focused) return PBS_DEFAULTED;
  return PBS_NORMAL;
}

void DrawCloseButton(const DRAWITEMSTRUCT& item, const CloseGlyph& glyph, bool hot) {
  HWND button = item.hwndItem;
  HDC dc = item.hDC;
  RECT rect = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;

  RECT content = rect;
  const ThemeFunctions* themes = Themes();
  if (HTHEME theme = themes ? themes->OpenThemeData(button, L"BUTTON") : nullptr) {
    const int state = PushButtonThemeState({disabled, pressed, hot, focused});
    // The parent shows through a partly transparent face, such as at rounded corners, so it must
    // be painted before the face.
    if (themes->IsThemeBackgroundPartiallyTransparent(theme, BP_PUSHBUTTON, state)) {
      themes->DrawThemeParentBackground(button, dc, &rect);
    }
    themes->DrawThemeBackground(theme, dc, BP_PUSHBUTTON, state, &rect, nullptr);
    themes->GetThemeBackgroundContentRect(theme, dc, BP_PUSHBUTTON, state, &rect, &content);
    themes->CloseThemeData(theme);
  } else {
    UINT frame = DFCS_BUTTONPUSH;
    if (pressed) frame |= DFCS_PUSHED;
    if (disabled) frame |= DFCS_INACTIVE;
    DrawFrameControl(dc, &rect, DFC_BUTTON, frame);
    InflateRect(&content, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
    // Moves the rectangle that glyph and caption are centred in, once the frame is drawn;
    // `content` was copied earlier, so the focus rectangle stays put.
    if (pressed) OffsetRect(&rect, 1, 1);
  }

  std::array<wchar_t, 32> caption{};
  GetWindowTextW(button, caption.data(), static_cast<int>(caption.size()));
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  RECT measured{0, 0, 0, 0};
  // Measures without drawing; the prefix & is not counted, as it is not shown.
  DrawTextW(dc, caption.data(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
  const SIZE captionSize{measured.right - measured.left, measured.bottom - measured.top};

  const GlyphCaptionPlaces places =
      PlaceGlyphAndCaption(rect, glyph.Size(), captionSize, kGlyphSpacing);
  glyph.Draw(dc, places.glyph.left, places.glyph.top);

  RECT textRect = places.caption;
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor =
      SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  UINT format = DT_SINGLELINE | DT_LEFT | DT_TOP;
  // The & is still left out of the text; just its underline goes, so the measured size holds.
  if (item.itemState & ODS_NOACCEL) format |= DT_HIDEPREFIX;
  DrawTextW(dc, caption.data(), -1, &textRect, format);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
  if (oldFont) SelectObject(dc, oldFont);

  if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT focusRect = content;
    InflateRect(&focusRect, -1, -1);
    DrawFocusRect(dc, &focusRect);
  }
}

}  // namespace tetraeder
