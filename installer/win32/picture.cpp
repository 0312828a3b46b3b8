#include "picture.h"

#include <wincodec.h>

#include <cstring>
#include <vector>

namespace setup {

namespace {

template <class T>
struct ComPtr {
    T* p = nullptr;
    ~ComPtr() {
        if (p) p->Release();
    }
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

}  // namespace

Picture::~Picture() {
    if (bitmap_) DeleteObject(bitmap_);
}

bool Picture::Load(const std::wstring& file) {
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory))))
        return false;
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromFilename(file.c_str(), nullptr, GENERIC_READ,
                                                  WICDecodeMetadataCacheOnDemand, &decoder)))
        return false;
    ComPtr<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, &frame))) return false;
    ComPtr<IWICBitmapSource> bgra;
    if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.p, &bgra))) return false;
    UINT w = 0, h = 0;
    if (FAILED(bgra->GetSize(&w, &h)) || w == 0 || h == 0 || w > 4096 || h > 4096) return false;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(w);
    info.bmiHeader.biHeight = -static_cast<LONG>(h);  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bmp) return false;
    const UINT stride = w * 4;
    if (FAILED(bgra->CopyPixels(nullptr, stride, stride * h, static_cast<BYTE*>(bits)))) {
        DeleteObject(bmp);
        return false;
    }
    // The picture's transparent index shows the form colour.
    auto* px = static_cast<BYTE*>(bits);
    for (UINT i = 0; i < w * h; ++i, px += 4) {
        if (px[3] == 0) {
            px[0] = GetBValue(kFormColour);
            px[1] = GetGValue(kFormColour);
            px[2] = GetRValue(kFormColour);
        }
        px[3] = 0;
    }
    GdiFlush();
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = bmp;
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    return true;
}

void Picture::Draw(HDC dc, int x, int y, const RECT& src) const {
    if (!bitmap_) return;
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, bitmap_);
    BitBlt(dc, x, y, src.right - src.left, src.bottom - src.top, mem, src.left, src.top, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
}

HRGN Picture::Shape() const {
    DIBSECTION dib{};
    if (!bitmap_ || GetObjectW(bitmap_, sizeof dib, &dib) != sizeof dib || !dib.dsBm.bmBits) return nullptr;
    // One rectangle per run of shown pixels in a row; the region is made from
    // the whole list at once, which costs far less than joining the runs one
    // by one.
    const DWORD key = (static_cast<DWORD>(GetRValue(kFormColour)) << 16) |
                      (static_cast<DWORD>(GetGValue(kFormColour)) << 8) | GetBValue(kFormColour);
    std::vector<RECT> runs;
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const DWORD*>(static_cast<const BYTE*>(dib.dsBm.bmBits) +
                                                         static_cast<size_t>(y) * dib.dsBm.bmWidthBytes);
        for (int x = 0; x < width_;) {
            while (x < width_ && (row[x] & 0xFFFFFF) == key) ++x;
            const int start = x;
            while (x < width_ && (row[x] & 0xFFFFFF) != key) ++x;
            if (x > start) runs.push_back(RECT{start, y, x, y + 1});
        }
    }
    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
    header->dwSize = sizeof(RGNDATAHEADER);
    header->iType = RDH_RECTANGLES;
    header->nCount = static_cast<DWORD>(runs.size());
    header->nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
    header->rcBound = RECT{0, 0, width_, height_};
    if (!runs.empty()) std::memcpy(data.data() + sizeof(RGNDATAHEADER), runs.data(), runs.size() * sizeof(RECT));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
}

std::wstring PictureFolder() {
    std::vector<wchar_t> buf(MAX_PATH);
    DWORD n;
    while ((n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()))) >= buf.size())
        buf.resize(buf.size() * 2);
    std::wstring exe(buf.data(), n);
    const size_t slash = exe.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : exe.substr(0, slash + 1)) + L"Setup\\";
}

}  // namespace setup
