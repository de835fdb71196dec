#ifndef TETRAEDER_APP_WIN32_DIALOG_COPY_H
#define TETRAEDER_APP_WIN32_DIALOG_COPY_H

#include <windows.h>

#include <string>

namespace tetraeder {

// Puts `text` on the clipboard as Unicode text, owned by `owner`. Returns
// false when the clipboard cannot be opened.
bool PutTextOnClipboard(HWND owner, const std::wstring& text);

// While it lives, Ctrl+C on this thread puts `text` on the clipboard and
// goes no further: the error dialog's copy key, the same whichever dialog
// shows the text (the task dialog would copy its own layout of title,
// text and buttons; a message box under some systems copies nothing). A
// keyboard hook of this thread sees the key before any window of the
// dialog does.
class CopyKeyForText {
 public:
  explicit CopyKeyForText(std::wstring text);
  ~CopyKeyForText();
  CopyKeyForText(const CopyKeyForText&) = delete;
  CopyKeyForText& operator=(const CopyKeyForText&) = delete;

 private:
  static LRESULT CALLBACK KeyboardHook(int code, WPARAM key, LPARAM flags) noexcept;

  std::wstring text_;
  HHOOK hook_ = nullptr;
  CopyKeyForText* outer_ = nullptr;
};

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_DIALOG_COPY_H
