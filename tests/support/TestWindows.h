#pragma once
// Windows that tests make as stand-ins for other programs' windows.
#include <windows.h>

#include "window/Handles.h"

// A plain top-level window of the tests' own class, such as the one the user
// works in; `left` is its left edge, and it stands 100 pixels down.
UniqueHwnd CreateTestWindow(const char* title, int left = 40, DWORD exStyle = 0,
                            DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE);

// A top-level window that draws itself with per-pixel alpha, as windows with
// a transparent or shaped skin do: WS_EX_LAYERED, then UpdateLayeredWindow
// with a 32-bit bitmap, and never SetLayeredWindowAttributes.
class PerPixelAlphaWindow {
public:
    // With `drawn` false it is layered but has drawn no frame yet.
    explicit PerPixelAlphaWindow(int left, bool drawn = true);

    HWND Handle() const { return window_.get(); }
    // Draws a frame of half-transparent grey; false when the system refuses,
    // with GetLastError telling why.
    bool Draw() const;

private:
    UniqueHwnd window_;
    int left_;
};
