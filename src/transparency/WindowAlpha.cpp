/*
 * Gives a window one constant alpha; the layered style is added first because
 * SetLayeredWindowAttributes fails on a window without it.
 */
#include "WindowAlpha.h"

void SetWindowAlpha(std::uint8_t alpha, HWND window) {
    const LONG style = GetWindowLongA(window, GWL_EXSTYLE);
    SetWindowLongA(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
}
