#include "app/win32/close_glyph.h"

#include <objbase.h>
#include <wincodec.h>

#include "app/win32/system_library.h"

namespace tetraeder {

namespace {

// Releases a COM interface at the end of its scope.
template <typename T>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() {
    if (p_) p_->Release();
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  T** Out() { return &p_; }
  T* operator->() const { return p_; }
  T* Get() const { return p_; }

 private:
  T* p_ = nullptr;
};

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

// The Imaging Component's factory without COM: windowscodecs.dll's own
// entry for programs that load it themselves.
using CreateImagingFactoryFunction = HRESULT(WINAPI*)(UINT, IWICImagingFactory**);

// COM on this thread for as long as it lives, for an Imaging Component
// that will not work without it. ole32 is loaded only then.
class ComApartment {
 public:
  ComApartment() {
    HMODULE ole32 = LoadSystemLibrary(L"ole32.dll");
    const auto initialize = SystemFunction<decltype(&::CoInitializeEx)>(ole32, "CoInitializeEx");
    uninitialize_ = SystemFunction<decltype(&::CoUninitialize)>(ole32, "CoUninitialize");
    initialized_ =
        initialize && uninitialize_ && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
  }
  ~ComApartment() {
    if (initialized_) uninitialize_();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  explicit operator bool() const { return initialized_; }

 private:
  decltype(&::CoUninitialize) uninitialize_ = nullptr;
  bool initialized_ = false;
};

// The PNG `data` decoded into a new 32-bit top-down DIB section with
// premultiplied alpha.
HRESULT Decode(CreateImagingFactoryFunction createFactory, const BYTE* data, DWORD dataSize,
               HBITMAP& bitmap, SIZE& size) {
  ComRef<IWICImagingFactory> factory;
  HRESULT result = createFactory(WINCODEC_SDK_VERSION, factory.Out());
  if (FAILED(result)) return result;
  ComRef<IWICStream> stream;
  if (FAILED(result = factory->CreateStream(stream.Out())) ||
      FAILED(result = stream->InitializeFromMemory(const_cast<BYTE*>(data), dataSize))) {
    return result;
  }
  ComRef<IWICBitmapDecoder> decoder;
  if (FAILED(result = factory->CreateDecoderFromStream(
                 stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.Out()))) {
    return result;
  }
  ComRef<IWICBitmapFrameDecode> frame;
  if (FAILED(result = decoder->GetFrame(0, frame.Out()))) return result;
  ComRef<IWICFormatConverter> converter;
  if (FAILED(result = factory->CreateFormatConverter(converter.Out())) ||
      FAILED(result = converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA,
                                            WICBitmapDitherTypeNone, nullptr, 0.0,
                                            WICBitmapPaletteTypeCustom))) {
    return result;
  }
  UINT width = 0;
  UINT height = 0;
  if (FAILED(result = converter->GetSize(&width, &height))) return result;
  if (width == 0 || height == 0) return E_FAIL;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP decoded = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!decoded) return E_OUTOFMEMORY;
  const UINT stride = width * 4;
  if (FAILED(result = converter->CopyPixels(nullptr, stride, stride * height,
                                            static_cast<BYTE*>(bits)))) {
    DeleteObject(decoded);
    return result;
  }
  bitmap = decoded;
  size = SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
  return S_OK;
}

}  // namespace

CloseGlyph::CloseGlyph(HINSTANCE instance) {
  const BYTE* data = nullptr;
  DWORD dataSize = 0;
  if (!ResourceBytes(instance, L"BTN_CLOSE", data, dataSize)) return;
  const auto createFactory = SystemFunction<CreateImagingFactoryFunction>(
      LoadSystemLibrary(L"windowscodecs.dll"), "WICCreateImagingFactory_Proxy");
  if (!createFactory) return;
  // The Imaging Component decodes its own PNG codec without COM; should it
  // ask for COM all the same, the glyph is decoded once more inside an
  // apartment of its own.
  if (Decode(createFactory, data, dataSize, bitmap_, size_) == CO_E_NOTINITIALIZED) {
    if (const ComApartment com; com) Decode(createFactory, data, dataSize, bitmap_, size_);
  }
}

CloseGlyph::~CloseGlyph() {
  if (bitmap_) DeleteObject(bitmap_);
}

void CloseGlyph::Draw(HDC dc, int x, int y) const {
  if (!bitmap_) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap_);
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  GdiAlphaBlend(dc, x, y, size_.cx, size_.cy, source, 0, 0, size_.cx, size_.cy, blend);
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace tetraeder
