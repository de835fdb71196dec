#include "long_text_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/form/key_rules.h"
#include "app/reporting/dialog_text.h"
#include "encoding/encoding.h"
#include "error_dialog.h"
#include "form_controls.h"
#include "window.h"

namespace tetraeder {

namespace {

constexpr int kTextId = 100;
constexpr int kMargin = 12;
// The room a push button wants around its caption.
constexpr int kCaptionMarginX = 10;
constexpr int kCaptionMarginY = 5;

struct DialogData {
  const std::wstring* title;
  const std::wstring* text;
  // The desktop's message font, as the message box and the task dialog
  // write their texts.
  HFONT font;
};

// An in-memory dialog template without items and without a font: the
// controls are created in pixels, in the message font, when the dialog
// starts.
std::vector<WORD> EmptyTemplate() {
  std::vector<WORD> words;
  const DWORD style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  words.push_back(LOWORD(style));
  words.push_back(HIWORD(style));
  words.push_back(0);  // extended style
  words.push_back(0);
  for (int i = 0; i < 5; ++i) words.push_back(0);  // items, x, y, cx, cy
  words.push_back(0);                              // no menu
  words.push_back(0);                              // the standard dialog class
  words.push_back(0);                              // title, set later
  return words;
}

// The message font, deleted with the dialog; the stock GUI font where the
// desktop names none.
class DialogFont {
 public:
  DialogFont() : font_(CreateMessageFont()) {}
  ~DialogFont() {
    if (font_) DeleteObject(font_);
  }
  DialogFont(const DialogFont&) = delete;
  DialogFont& operator=(const DialogFont&) = delete;
  HFONT Get() const { return font_ ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

 private:
  HFONT font_;
};

// The extent of the text's longest line and of all its lines, in `font`.
SIZE TextExtent(HWND window, HFONT font, const std::wstring& text) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  LONG width = 0;
  LONG lines = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(L"\r\n", start);
    const std::size_t length = (end == std::wstring::npos ? text.size() : end) - start;
    SIZE line{};
    GetTextExtentPoint32W(dc, text.data() + start, static_cast<int>(length), &line);
    width = std::max(width, line.cx);
    ++lines;
    if (end == std::wstring::npos) break;
    start = end + 2;
  }
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return SIZE{width, lines * metrics.tmHeight};
}

// A button's caption as it is drawn: without the ampersand that marks its
// access key.
std::wstring WithoutMnemonic(std::string_view caption) {
  const CaptionParts parts = SplitCaption(caption);
  return Utf8ToWide(parts.before + parts.key + parts.after);
}

// A control of the dialog, created at its place with every style it keeps.
HWND Child(HWND dialog, const wchar_t* className, const wchar_t* text, DWORD style, int id,
           const RECT& place, HFONT font) {
  HWND child = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, place.left,
                               place.top, place.right - place.left, place.bottom - place.top,
                               dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  if (!child) throw std::runtime_error("cannot create the dialog's controls");
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

void SetUp(HWND dialog, const DialogData& data) {
  SetWindowTextW(dialog, data.title->c_str());
  SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(data.font), FALSE);
  RECT frame{};
  GetWindowRect(dialog, &frame);
  const RECT work = WorkAreaNear(frame);
  // The layout first: the text field is created with the scroll bars it
  // needs (an edit control takes WS_HSCROLL and WS_VSCROLL only as it is
  // created).
  const std::wstring okCaption = Utf8ToWide(kOkButtonCaption);
  const std::wstring cancelCaption = Utf8ToWide(kCancelButtonCaption);
  // The buttons are sized to their captions in the message font, so that a
  // large font is not cut off.
  const SIZE button = LongTextDialogButtonSize(
      TextExtent(dialog, data.font, WithoutMnemonic(kOkButtonCaption)),
      TextExtent(dialog, data.font, WithoutMnemonic(kCancelButtonCaption)));
  const LongTextDialogLayout layout = LayOutLongTextDialog(
      TextExtent(dialog, data.font, *data.text),
      SIZE{work.right - work.left, work.bottom - work.top}, GetSystemMetrics(SM_CXICON),
      SIZE{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)}, button);
  DWORD scroll = 0;
  if (layout.horizontalScroll) scroll |= WS_HSCROLL;
  if (layout.verticalScroll) scroll |= WS_VSCROLL;

  HWND icon = Child(dialog, WC_STATICW, nullptr, SS_ICON, 0, layout.icon, data.font);
  SendMessageW(icon, STM_SETICON,
               reinterpret_cast<WPARAM>(
                   LoadImageW(nullptr, IDI_ERROR, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED)),
               0);
  HWND text =
      Child(dialog, WC_EDITW, nullptr,
            ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_TABSTOP | scroll,
            kTextId, layout.text, data.font);
  SendMessageW(text, EM_SETLIMITTEXT, 0, 0);
  SetWindowTextW(text, data.text->c_str());
  HWND ok = Child(dialog, WC_BUTTONW, okCaption.c_str(), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
                  IDOK, layout.ok, data.font);
  Child(dialog, WC_BUTTONW, cancelCaption.c_str(), BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL,
        layout.cancel, data.font);

  RECT outer{0, 0, layout.client.cx, layout.client.cy};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const RECT centred{(work.left + work.right - width) / 2, (work.top + work.bottom - height) / 2, 0,
                     0};
  const RECT placed = PlaceOnWorkArea(
      RECT{centred.left, centred.top, centred.left + width, centred.top + height}, work);
  SetWindowPos(dialog, nullptr, placed.left, placed.top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetFocus(ok);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  try {
    switch (message) {
      case WM_INITDIALOG:
        SetUp(dialog, *reinterpret_cast<const DialogData*>(lParam));
        // The focus is set: on OK.
        return FALSE;
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
          HandActivationBack(GetWindow(dialog, GW_OWNER));
          EndDialog(dialog, LOWORD(wParam));
          return TRUE;
        }
        return FALSE;
      case WM_CLOSE:
        HandActivationBack(GetWindow(dialog, GW_OWNER));
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      case WM_SYSCOLORCHANGE:
        ForwardSystemColorChange(dialog);
        return TRUE;
      default:
        return FALSE;
    }
  } catch (...) {
    // No error leaves through the dialog manager's frames: a dialog that
    // cannot be set up counts as one that cannot be shown.
  }
  EndDialog(dialog, -1);
  return TRUE;
}

}  // namespace

SIZE LongTextDialogButtonSize(SIZE okCaption, SIZE cancelCaption) {
  const LONG width = std::max(okCaption.cx, cancelCaption.cx) + 2 * kCaptionMarginX;
  const LONG height = std::max(okCaption.cy, cancelCaption.cy) + 2 * kCaptionMarginY;
  return SIZE{std::max(width, kLongTextDialogButton.cx),
              std::max(height, kLongTextDialogButton.cy)};
}

LongTextDialogLayout LayOutLongTextDialog(SIZE textExtent, SIZE workArea, int iconSize,
                                          SIZE scrollBars, SIZE button) {
  // The edit control's own margins around the text.
  const LONG wantedWidth = textExtent.cx + 8;
  const LONG wantedHeight = textExtent.cy + 4;
  const LONG largestWidth = workArea.cx * 3 / 4;
  const LONG largestHeight = workArea.cy / 2;
  LongTextDialogLayout layout{};
  layout.horizontalScroll = wantedWidth > largestWidth;
  layout.verticalScroll = wantedHeight > largestHeight;
  LONG textWidth = std::min(wantedWidth, largestWidth);
  LONG textHeight = std::min(wantedHeight, largestHeight);
  if (layout.horizontalScroll) textHeight += scrollBars.cy;
  if (layout.verticalScroll) textWidth += scrollBars.cx;

  const LONG textLeft = kMargin + iconSize + kMargin;
  const LONG clientWidth = std::max<LONG>(textLeft + textWidth + kMargin,
                                          kMargin + 2 * button.cx + kMargin / 2 + kMargin);
  const LONG buttonsTop = kMargin + std::max<LONG>(iconSize, textHeight) + kMargin;
  const LONG clientHeight = buttonsTop + button.cy + kMargin;
  const LONG cancelLeft = clientWidth - kMargin - button.cx;
  const LONG okLeft = cancelLeft - kMargin / 2 - button.cx;
  layout.icon = RECT{kMargin, kMargin, kMargin + iconSize, kMargin + iconSize};
  layout.text = RECT{textLeft, kMargin, textLeft + textWidth, kMargin + textHeight};
  layout.ok = RECT{okLeft, buttonsTop, okLeft + button.cx, buttonsTop + button.cy};
  layout.cancel = RECT{cancelLeft, buttonsTop, cancelLeft + button.cx, buttonsTop + button.cy};
  layout.client = SIZE{clientWidth, clientHeight};
  return layout;
}

DialogAnswer ShowLongTextDialog(HWND owner, const std::wstring& title, const std::wstring& text) {
  const std::vector<WORD> words = EmptyTemplate();
  // DLGTEMPLATE must be DWORD-aligned.
  std::vector<DWORD> aligned((words.size() + 1) / 2);
  std::copy(words.begin(), words.end(), reinterpret_cast<WORD*>(aligned.data()));
  const DialogFont font;
  DialogData data{&title, &text, font.Get()};
  const INT_PTR answer = DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(aligned.data()), owner,
      DialogProc, reinterpret_cast<LPARAM>(&data));
  if (answer == -1 || answer == 0) throw std::runtime_error("cannot show the error dialog");
  return answer == IDOK ? DialogAnswer::kOk : DialogAnswer::kCancel;
}

}  // namespace tetraeder
