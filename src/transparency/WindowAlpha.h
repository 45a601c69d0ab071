#pragma once
#include <windows.h>

#include <cstdint>

// Makes `window` layered with constant alpha `alpha`. The handle is not
// checked and nothing is reported: an invalid handle simply changes nothing.
void SetWindowAlpha(std::uint8_t alpha, HWND window);
