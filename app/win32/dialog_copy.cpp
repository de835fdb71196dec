#include "dialog_copy.h"

#include <cstring>
#include <utility>

namespace tetraeder {

namespace {

// The one copy key in effect on the program's thread.
CopyKeyForText* active = nullptr;

}  // namespace

bool PutTextOnClipboard(HWND owner, const std::wstring& text) {
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return false;
  void* target = GlobalLock(memory);
  if (!target) {
    GlobalFree(memory);
    return false;
  }
  std::memcpy(target, text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!placed) GlobalFree(memory);
  return placed;
}

CopyKeyForText::CopyKeyForText(std::wstring text) : text_(std::move(text)), outer_(active) {
  hook_ = SetWindowsHookExW(WH_KEYBOARD, KeyboardHook, nullptr, GetCurrentThreadId());
  active = this;
}

CopyKeyForText::~CopyKeyForText() {
  if (hook_) UnhookWindowsHookEx(hook_);
  active = outer_;
}

LRESULT CALLBACK CopyKeyForText::KeyboardHook(int code, WPARAM key, LPARAM flags) noexcept {
  // Bit 31 of the flags: the key is going up.
  const bool goingDown = (flags & (1u << 31)) == 0;
  if (code == HC_ACTION && active && key == 'C' && GetKeyState(VK_CONTROL) < 0 &&
      GetKeyState(VK_MENU) >= 0) {
    // The key goes no further, down or up; the text is copied once, as the
    // key goes down.
    if (goingDown) {
      HWND owner = GetActiveWindow();
      PutTextOnClipboard(owner, active->text_);
    }
    return 1;
  }
  return CallNextHookEx(nullptr, code, key, flags);
}

}  // namespace tetraeder
