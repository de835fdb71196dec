// A stand-in for the system's uiautomationcore.dll, for the end-to-end test
// of what the program says to screen readers: Wine shows no UI Automation
// events to another process, so the test puts this DLL into its own Wine
// prefix's system folder, tells Wine to prefer it to its own, and reads
// what the program handed it from the call record (call_record.h):
//   UiaHostProviderFromHwnd  the window, and the provider handed out for it
//                            (numbered from 1);
//   UiaRaiseNotificationEvent the provider, the notification's kind and
//                            processing, whether each string is a BSTR (its
//                            length prefix says as many characters as there
//                            are), the activity id and the text;
//   AddRef, Release          the provider and its references afterwards.

// The headers need the types of windows.h.
// clang-format off
#include <windows.h>
#include <ole2.h>
#include <uiautomationcore.h>
// clang-format on

#include <map>
#include <string>

#include "call_record.h"

namespace {

using call_record::Record;

int providersHandedOut = 0;

class Provider : public IRawElementProviderSimple {
 public:
  explicit Provider(int number) : number_(number) {}
  int Number() const { return number_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (id == IID_IUnknown || id == IID_IRawElementProviderSimple) {
      *object = static_cast<IRawElementProviderSimple*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    ++references_;
    Record("AddRef provider=" + std::to_string(number_) +
           " references=" + std::to_string(references_));
    return references_;
  }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    Record("Release provider=" + std::to_string(number_) + " references=" + std::to_string(left));
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
    if (!options) return E_POINTER;
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
    if (pattern) *pattern = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override {
    if (value) VariantInit(value);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    if (host) *host = nullptr;
    return S_OK;
  }

 private:
  virtual ~Provider() = default;
  int number_;
  ULONG references_ = 1;
};

std::string StringFacts(const char* name, BSTR text) {
  if (!text) return std::string(name) + "=null";
  const bool bstr = SysStringLen(text) == static_cast<UINT>(lstrlenW(text));
  return std::string(name) + (bstr ? "-bstr=yes" : "-bstr=no");
}

const char* KindName(int kind) {
  switch (kind) {
    case 0:
      return "ItemAdded";
    case 1:
      return "ItemRemoved";
    case 2:
      return "ActionCompleted";
    case 3:
      return "ActionAborted";
    case 4:
      return "Other";
    default:
      return "unknown";
  }
}

const char* ProcessingName(int processing) {
  switch (processing) {
    case 0:
      return "ImportantAll";
    case 1:
      return "ImportantMostRecent";
    case 2:
      return "All";
    case 3:
      return "MostRecent";
    case 4:
      return "CurrentThenMostRecent";
    default:
      return "unknown";
  }
}

}  // namespace

extern "C" {

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** provider) {
  if (!provider) return E_INVALIDARG;
  *provider = nullptr;
  if (!IsWindow(window)) {
    Record("UiaHostProviderFromHwnd window=(not a window) -> E_INVALIDARG");
    return E_INVALIDARG;
  }
  auto* created = new Provider(++providersHandedOut);
  Record("UiaHostProviderFromHwnd window=" + call_record::ClassOf(window) +
         " -> provider=" + std::to_string(created->Number()));
  *provider = created;
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, int kind, int processing,
                              BSTR display, BSTR activity) {
  const auto* ours = dynamic_cast<Provider*>(provider);
  Record("UiaRaiseNotificationEvent provider=" +
         (ours ? std::to_string(ours->Number()) : std::string("unknown")) +
         " kind=" + KindName(kind) + " processing=" + ProcessingName(processing) + " " +
         StringFacts("display", display) + " " + StringFacts("activity", activity) +
         " activity=" + call_record::Utf8(activity) + " display=" + call_record::Utf8(display));
  return provider ? S_OK : E_INVALIDARG;
}

}  // extern "C"
