#ifndef TETRAEDER_APP_WIN32_MAIN_WINDOW_H
#define TETRAEDER_APP_WIN32_MAIN_WINDOW_H

#include <windows.h>

#include <array>
#include <optional>

#include "app/form/key_rules.h"
#include "close_button.h"
#include "form_controls.h"
#include "window.h"

namespace tetraeder {

// The window class of the main window.
inline constexpr const wchar_t* kMainWindowClass = L"TfMain";

// The calculator window: the eleven controls of the form (app/form/form.h) at
// fixed pixel positions, owned by the application's window, so it has no
// taskbar entry of its own. Resizing moves nothing.
class TfMain : public Window {
 public:
  // Creates the window, hidden, with its frame at its place on the work
  // area, and its controls. Its window class is registered by the
  // application object.
  TfMain(HINSTANCE instance, HWND owner);
  ~TfMain() override;

  HWND Control(int id) const { return GetDlgItem(Handle(), id); }

  // Shows the window in its normal state and brings it to the front.
  void Show();

  // The compute action of b_berechne: the edge length typed into e_eingabe
  // gives the volume, the area of one face and the total surface area, with
  // two decimals, in e_vol, e_seitenf and e_oberf, and a screen reader
  // says them with their labels (ResultAnnouncement, screen_reader.h).
  // Catches nothing: an error leaves every field as it was and says
  // nothing.
  void b_berechneClick();

 private:
  LRESULT HandleMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

  BOOL OnCreate(HWND window, LPCREATESTRUCTW create);
  void OnCommand(HWND window, int id, HWND control, UINT code);
  HBRUSH OnCtlColor(HWND window, HDC dc, HWND control, int type);
  void OnDrawItem(HWND window, const DRAWITEMSTRUCT* item);
  void OnActivate(HWND window, UINT state, HWND other, BOOL minimized);
  void OnSysChar(HWND window, TCHAR character, int repeat);
  void OnSysCommand(HWND window, UINT command, int x, int y);
  void OnDestroy(HWND window);
  // The window looks different now (a field's text, its size or state, the
  // system colours, the theme, the desktop's metrics): the taskbar's
  // pictures of it are old, and DWM asks for new ones when it next shows
  // one.
  void TaskbarPictureChanged() const;

  HINSTANCE instance_;
  FormFonts fonts_;
  // The window's keyboard, focus and mouse rules, which its subclassed
  // controls ask (control_subclass.h), and the window itself for Alt+C
  // while no control has the focus. Destroyed after the controls.
  KeyRules keyRules_;
  // The close button's glyph, decoded at the button's first paint, before
  // anything of the button is drawn, not on the way to the window.
  std::optional<CloseGlyph> glyph_;
  // The control that had the focus when the window was last deactivated.
  HWND focusWhenInactive_ = nullptr;
};

// The one main window while it exists.
extern TfMain* fMain;

}  // namespace tetraeder

#endif  // TETRAEDER_APP_WIN32_MAIN_WINDOW_H
