#include "screen_reader.h"

// The headers need the types of windows.h.
// clang-format off
#include <windows.h>
#include <ole2.h>
#include <uiautomationcore.h>
// clang-format on

#include <string>

#include "encoding/encoding.h"
#include "system_libraries.h"

namespace tetraeder {

namespace {

// A string as UI Automation takes it, freed at the end of the scope.
class SystemString {
 public:
  SystemString(const UiAutomationFunctions& uia, const wchar_t* text)
      : uia_(uia), text_(uia.SysAllocString(text)) {}
  ~SystemString() {
    if (text_) uia_.SysFreeString(text_);
  }
  SystemString(const SystemString&) = delete;
  SystemString& operator=(const SystemString&) = delete;
  BSTR Get() const { return text_; }

 private:
  const UiAutomationFunctions& uia_;
  BSTR text_;
};

}  // namespace

void AnnounceCompletion(HWND window, std::string_view text) {
  const UiAutomationFunctions* uia = UiAutomation();
  if (!uia || !window) return;
  const std::wstring wide = Utf8ToWide(text);
  const SystemString display(*uia, wide.c_str());
  const SystemString activity(*uia, kResultActivity);
  if (!display.Get() || !activity.Get()) return;
  IRawElementProviderSimple* provider = nullptr;
  if (FAILED(uia->UiaHostProviderFromHwnd(window, &provider)) || !provider) return;
  // ActionCompleted: the answer to what the user just did. Important and
  // most recent: spoken at once, since the user waits for it, and a newer
  // result replaces one not yet spoken, so that pressing the button
  // quickly several times does not queue old results.
  uia->UiaRaiseNotificationEvent(provider, kUiaNotificationKindActionCompleted,
                                 kUiaNotificationProcessingImportantMostRecent, display.Get(),
                                 activity.Get());
  provider->Release();
}

}  // namespace tetraeder
