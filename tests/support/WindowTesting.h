#pragma once
// Pumping, activating, finding and reading windows, for tests that build
// real windows in the test process or watch another process's.
#include <windows.h>

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "support/Bytes.h"

// Dispatches every message waiting for this thread.
void PumpMessages();

// Pumps messages until `done` holds or `timeout` passes; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

// Pumps for a moment, so that the X server's late focus events for earlier
// activations have been handled.
void LetFocusEventsArrive();

// Makes `window` the foreground window, as the user's click into it does,
// and pumps until the system reports it; a window of this thread must be the
// active one as well.
bool Activate(HWND window);

// The windows a search goes through.
class WindowSet {
public:
    // Every top-level window.
    static WindowSet TopLevel();
    // The top-level windows of this thread.
    static WindowSet OfThisThread();
    // Every descendant of `parent`.
    static WindowSet Below(HWND parent);

    // Calls `visit` for each window until it returns false.
    void ForEach(const std::function<bool(HWND)>& visit) const;

private:
    enum class Kind { kTopLevel, kThread, kDescendants };
    WindowSet(Kind kind, HWND parent) : kind_(kind), parent_(parent) {}

    Kind kind_;
    HWND parent_;
};

// The first window of `set` for which `match` holds, or null.
HWND FindWindowWhere(const WindowSet& set, const std::function<bool(HWND)>& match);
// Every window of `set` for which `match` holds, in the system's order.
std::vector<HWND> WindowsWhere(const WindowSet& set, const std::function<bool(HWND)>& match);

// The window's class name, and whether it is `name` (class names are
// compared without regard to case, as the system does).
std::string ClassOf(HWND window);
bool IsClass(HWND window, const char* name);
// The window's text, read with the wide API, as UTF-8: the same under every
// code page.
std::string TextOf(HWND window);
// A window's rectangle in the client coordinates of its parent.
RECT RectInParent(HWND window);

// What GetLayeredWindowAttributes answers for a window.
struct LayeredAttributes {
    bool answered = false;
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
};
LayeredAttributes LayeredAttributesOf(HWND window);
// The constant alpha of a layered window: nothing when it is not layered,
// -1 when it answers no constant alpha.
std::optional<int> LayeredAlpha(HWND window);

bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& out, const RECT& r);
