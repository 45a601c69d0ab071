#pragma once
#include <windows.h>

#include <cstdint>

// Makes `window` layered with constant alpha `alpha`; a colour key it has
// already stays beside the alpha. A layered window with neither constant
// alpha nor colour key, such as one that draws itself with per-pixel alpha,
// is left as it is. The handle is not checked and nothing is
// reported: an invalid handle simply changes nothing.
void SetWindowAlpha(std::uint8_t alpha, HWND window);
