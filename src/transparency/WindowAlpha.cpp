#include "transparency/WindowAlpha.h"

#include "window/SystemFunction.h"

namespace {
using GetLayeredAttributes = BOOL(WINAPI*)(HWND, COLORREF*, BYTE*, DWORD*);

// What a layered window has set already. One that reports no attributes
// draws itself with UpdateLayeredWindow, which fails for good once
// attributes are set. user32 has GetLayeredWindowAttributes only from
// Windows XP on, so it is looked up at run time; without it no such window
// can be told apart, and no colour key is seen.
struct Layering {
    bool drawsItsOwnAlpha = false;
    COLORREF key = 0;
    DWORD flags = 0;
};

Layering LayeringOf(HWND window) {
    Layering layering;
    const auto get = SystemFunction<GetLayeredAttributes>("user32.dll", "GetLayeredWindowAttributes");
    if (!get) return layering;
    BYTE alpha;  // replaced by the new one, never read
    layering.drawsItsOwnAlpha = get(window, &layering.key, &alpha, &layering.flags) == FALSE;
    return layering;
}
}  // namespace

void SetWindowAlpha(std::uint8_t alpha, HWND window) {
    const LONG style = GetWindowLongW(window, GWL_EXSTYLE);
    Layering layering;
    if (style & WS_EX_LAYERED) {
        layering = LayeringOf(window);
        if (layering.drawsItsOwnAlpha) return;
    }
    SetWindowLongW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
    // A colour key stays: without it the window's see-through pixels would
    // turn solid.
    const DWORD keyed = layering.flags & LWA_COLORKEY;
    SetLayeredWindowAttributes(window, keyed ? layering.key : 0, alpha, keyed | LWA_ALPHA);
}
