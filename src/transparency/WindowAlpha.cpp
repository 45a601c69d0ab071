#include "transparency/WindowAlpha.h"

#include "window/SystemFunction.h"

namespace {
using GetLayeredAttributes = BOOL(WINAPI*)(HWND, COLORREF*, BYTE*, DWORD*);

// A layered window that reports no attributes draws itself with
// UpdateLayeredWindow, which fails for good once attributes are set. user32
// has GetLayeredWindowAttributes only from Windows XP on, so it is looked up
// at run time; without it no such window can be told apart.
bool DrawsItsOwnAlpha(HWND window) {
    const auto get = SystemFunction<GetLayeredAttributes>("user32.dll", "GetLayeredWindowAttributes");
    if (!get) return false;
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    return get(window, &key, &alpha, &flags) == FALSE;
}
}  // namespace

void SetWindowAlpha(std::uint8_t alpha, HWND window) {
    const LONG style = GetWindowLongA(window, GWL_EXSTYLE);
    if ((style & WS_EX_LAYERED) && DrawsItsOwnAlpha(window)) return;
    SetWindowLongA(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
}
