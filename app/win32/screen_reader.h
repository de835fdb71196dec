#ifndef TETRAEDER_APP_WIN32_SCREEN_READER_H
#define TETRAEDER_APP_WIN32_SCREEN_READER_H

// What the window says to a screen reader beyond the names of its
// controls: a UI Automation notification, which Narrator, NVDA and JAWS
// speak without the focus moving and without anything changing on the
// screen.

#include <windows.h>

#include <string_view>

namespace tetraeder {

// The activity that the results' announcements belong to: a screen reader
// may let the user choose how it speaks them.
inline constexpr const wchar_t* kResultActivity = L"Tetraeder.Ergebnis";

// Has a screen reader say `text` (UTF-8) on behalf of `window`, as the
// completion of what the user asked for: at once, a newer announcement
// replacing one that has not been spoken yet. Nothing happens where the
// system cannot raise UI Automation notifications (before Windows 10 1709)
// or the text cannot be handed over.
void AnnounceCompletion(HWND window, std::string_view text);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_SCREEN_READER_H
