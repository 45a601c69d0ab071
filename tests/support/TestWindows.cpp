/*
 * Makes real top-level windows in the test process, each owned by a UniqueHwnd, with
 * DefWindowProcA as their whole behaviour. A plain window is ready once created. A per-pixel one
 * also needs a frame, which goes through a memory bitmap to UpdateLayeredWindow; the outcome and
 * its error code travel back together to Draw.
 */
#include "support/TestWindows.h"

#include "support/OwnedHandles.h"

namespace {
constexpr char kTestClass[] = "VitrellTestWindow";
}  // namespace

UniqueHwnd CreateTestWindow(const char* title, int left, DWORD exStyle, DWORD style) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kTestClass;
    RegisterClassA(&wc);  // once per process; later calls fail harmlessly
    // The handle is null when creation fails, so callers check it before use.
    return UniqueHwnd(CreateWindowExA(exStyle, kTestClass, title, style, left, 100, 240, 160, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr));
}

namespace {
constexpr char kPerPixelClass[] = "VitrellTestPerPixelAlphaWindow";
constexpr int kPerPixelWidth = 160;
constexpr int kPerPixelHeight = 100;
}  // namespace

PerPixelAlphaWindow::PerPixelAlphaWindow(int left, bool drawn) : left_(left) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kPerPixelClass;
    RegisterClassA(&wc);  // once per process; later calls fail harmlessly
    window_.reset(CreateWindowExA(WS_EX_LAYERED, kPerPixelClass, "per-pixel alpha", WS_POPUP | WS_VISIBLE, left, 100,
                                  kPerPixelWidth, kPerPixelHeight, nullptr, nullptr, GetModuleHandleA(nullptr),
                                  nullptr));
    // Draw's answer is dropped here; a test that needs it calls Draw itself.
    if (window_ && drawn) Draw();
}

namespace {
// Carries the error code past the destructors that run as DrawFrame returns.
struct Drawn {
    bool ok;
    DWORD error;
};

// Half-transparent grey: alpha 0x80, premultiplied colours.
Drawn DrawFrame(HWND window, int left) {
    const UniqueScreenDc screen(GetDC(nullptr));
    const UniqueDc memory(CreateCompatibleDC(screen.get()));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kPerPixelWidth;
    info.bmiHeader.biHeight = -kPerPixelHeight;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return {false, GetLastError()};
    auto* pixels = static_cast<DWORD*>(bits);
    // Alpha 0x80 is 128 of 255, so a grey of 128 is stored premultiplied as about 64, 0x40. Rows
    // of 32-bit pixels need no padding, so one loop covers all 160 * 100 = 16000.
    for (int i = 0; i < kPerPixelWidth * kPerPixelHeight; ++i) pixels[i] = 0x80404040;
    const HGDIOBJ old = SelectObject(memory.get(), bitmap.get());
    // Each frame also places the window, so drawing moves it back to its starting position.
    POINT place{left, 100};
    SIZE size{kPerPixelWidth, kPerPixelHeight};
    POINT source{0, 0};
    // A constant alpha of 255 leaves the bitmap's own alpha as the only one that counts.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    SetLastError(0);
    const BOOL ok =
        UpdateLayeredWindow(window, screen.get(), &place, &size, memory.get(), &source, 0, &blend, ULW_ALPHA);
    const DWORD error = GetLastError();
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back
    // before the destructors run.
    SelectObject(memory.get(), old);
    return {ok != FALSE, error};
}
}  // namespace

bool PerPixelAlphaWindow::Draw() const {
    const Drawn drawn = DrawFrame(window_.get(), left_);
    // Freeing the drawing's objects may have changed it.
    SetLastError(drawn.error);
    return drawn.ok;
}
