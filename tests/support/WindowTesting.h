#pragma once
// Helpers for tests that build real windows in the test process.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "support/Bytes.h"
#include "window/Handles.h"

// Dispatches every message waiting for this thread.
void PumpMessages();

// Pumps messages until `done` holds or `timeout` passes; returns `done()`.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

// The window's text as the ANSI API returns it.
std::string WindowTextA(HWND window);

// A window's rectangle in the client coordinates of its parent.
RECT RectInParent(HWND window);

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
