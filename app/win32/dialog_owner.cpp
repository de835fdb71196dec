#include "dialog_owner.h"

namespace tetraeder {

namespace {

struct Collection {
  HWND except;
  std::vector<HWND>* windows;
  std::size_t count;
};

bool Collects(const Collection& collection, HWND window) {
  return window != collection.except && IsWindowEnabled(window);
}

// The enumeration's callbacks run inside user32: nothing may throw through
// it. The first pass counts, the second fills the room that was made for
// the count, so that it allocates nothing.
BOOL CALLBACK CountWindow(HWND window, LPARAM data) noexcept {
  auto& collection = *reinterpret_cast<Collection*>(data);
  if (Collects(collection, window)) ++collection.count;
  return TRUE;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM data) noexcept {
  auto& collection = *reinterpret_cast<Collection*>(data);
  std::vector<HWND>& windows = *collection.windows;
  if (windows.size() == windows.capacity()) return FALSE;
  if (Collects(collection, window)) windows.push_back(window);
  return TRUE;
}

}  // namespace

ThreadWindowsDisabled::ThreadWindowsDisabled(HWND except) {
  Collection collection{except, &windows_, 0};
  const DWORD thread = GetCurrentThreadId();
  EnumThreadWindows(thread, CountWindow, reinterpret_cast<LPARAM>(&collection));
  windows_.reserve(collection.count);
  if (collection.count > 0) {
    EnumThreadWindows(thread, CollectWindow, reinterpret_cast<LPARAM>(&collection));
  }
  for (HWND window : windows_) EnableWindow(window, FALSE);
}

ThreadWindowsDisabled::~ThreadWindowsDisabled() {
  for (HWND window : windows_) {
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
}

void HandActivationBack(HWND owner) noexcept {
  if (!owner || !IsWindow(owner)) return;
  EnableWindow(owner, TRUE);
  SetActiveWindow(owner);
}

}  // namespace tetraeder
