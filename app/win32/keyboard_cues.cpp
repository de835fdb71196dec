#include "keyboard_cues.h"

namespace tetraeder {

namespace {

constexpr WORD kBothCues = UISF_HIDEACCEL | UISF_HIDEFOCUS;

}  // namespace

WPARAM InitialKeyboardCues(bool alwaysUnderlined) {
  return MAKEWPARAM(alwaysUnderlined ? UIS_CLEAR : UIS_INITIALIZE, kBothCues);
}

WORD CuesRevealedBy(UINT message, Response response) {
  if (message == WM_SYSKEYDOWN) return kBothCues;
  if (response == Response::kFocusNext || response == Response::kFocusPrevious) {
    return UISF_HIDEFOCUS;
  }
  return 0;
}

void InitializeKeyboardCues(HWND window) {
  BOOL alwaysUnderlined = FALSE;
  if (!SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &alwaysUnderlined, 0)) {
    alwaysUnderlined = FALSE;
  }
  SendMessageW(window, WM_CHANGEUISTATE, InitialKeyboardCues(alwaysUnderlined != FALSE), 0);
}

void RevealKeyboardCues(HWND control, WORD cues) {
  // A child hands WM_CHANGEUISTATE up to its top-level window, which
  // changes the state of every window in it (WM_UPDATEUISTATE).
  if (cues != 0) SendMessageW(control, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, cues), 0);
}

}  // namespace tetraeder
