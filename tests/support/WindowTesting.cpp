/*
 * Runs the calling thread's message loop in bounded steps and reads a window's text and place.
 */
#include "support/WindowTesting.h"

#include <cstdio>

void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        PumpMessages();
        // Sleeps until a message arrives, but at most 10 ms, so that a condition that changes
        // without any message is still noticed.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

std::string WindowTextA(HWND window) {
    char buffer[512] = {};
    const int n = GetWindowTextA(window, buffer, sizeof buffer);
    return std::string(buffer, n > 0 ? n : 0);
}

RECT RectInParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    // A RECT is laid out as two points, so both corners are converted in one call.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}
