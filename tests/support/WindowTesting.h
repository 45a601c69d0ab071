#pragma once
// Helpers for tests that build real windows in the test process.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "support/Bytes.h"

// Dispatches every message waiting for this thread.
void PumpMessages();

// Pumps messages until `done` holds or `timeout` passes; returns `done()`.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

// The window's text as the ANSI API returns it.
std::string WindowTextA(HWND window);

// A window's rectangle in the client coordinates of its parent.
RECT RectInParent(HWND window);
