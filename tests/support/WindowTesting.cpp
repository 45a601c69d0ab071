/*
 * Drives and inspects real windows from a test. Waiting is built on one polling loop that keeps
 * this thread's messages moving while a condition is checked, and activation uses it too. Searches
 * pass a callback through the system's enumerations, and the readers turn failed calls into plain
 * values.
 */
#include "support/WindowTesting.h"

#include <ostream>

// A WM_QUIT is removed like any other message and does not end the loop.
void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// The condition is checked before the clock, so one that already holds returns true without
// pumping, even with a timeout of zero.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        PumpMessages();
        // Sleeps until input comes, but 10 ms at most, so that a change that sends this thread no
        // message is still noticed.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void LetFocusEventsArrive() {
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));
}

bool Activate(HWND window) {
    // GetActiveWindow answers only for the calling thread, so a window of another thread is judged
    // by the foreground alone.
    const bool ours = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    SetForegroundWindow(window);
    return PumpUntil(
        [window, ours] { return GetForegroundWindow() == window && (!ours || GetActiveWindow() == window); });
}

WindowSet WindowSet::TopLevel() {
    return WindowSet(Kind::kTopLevel, nullptr);
}

WindowSet WindowSet::OfThisThread() {
    return WindowSet(Kind::kThread, nullptr);
}

WindowSet WindowSet::Below(HWND parent) {
    return WindowSet(Kind::kDescendants, parent);
}

namespace {
BOOL CALLBACK Visit(HWND window, LPARAM visit) {
    return (*reinterpret_cast<const std::function<bool(HWND)>*>(visit))(window) ? TRUE : FALSE;
}
}  // namespace

void WindowSet::ForEach(const std::function<bool(HWND)>& visit) const {
    // A pointer to the caller's function is enough, as the enumerations return only after their
    // last callback.
    const auto param = reinterpret_cast<LPARAM>(&visit);
    switch (kind_) {
    case Kind::kTopLevel: EnumWindows(&Visit, param); break;
    case Kind::kThread: EnumThreadWindows(GetCurrentThreadId(), &Visit, param); break;
    // A null parent has no descendants here, where the system would take
    // the desktop's.
    case Kind::kDescendants:
        if (parent_) EnumChildWindows(parent_, &Visit, param);
        break;
    }
}

HWND FindWindowWhere(const WindowSet& set, const std::function<bool(HWND)>& match) {
    HWND found = nullptr;
    set.ForEach([&](HWND window) {
        // True means go on: the enumeration stops at the first match.
        if (!match(window)) return true;
        found = window;
        return false;
    });
    return found;
}

// The handles are gathered before the caller acts on them, so closing windows cannot disturb the
// enumeration; a handle may outlive its window.
std::vector<HWND> WindowsWhere(const WindowSet& set, const std::function<bool(HWND)>& match) {
    std::vector<HWND> found;
    set.ForEach([&](HWND window) {
        if (match(window)) found.push_back(window);
        return true;
    });
    return found;
}

std::string ClassOf(HWND window) {
    char name[256] = {};
    const int n = GetClassNameA(window, name, sizeof name);
    return std::string(name, n > 0 ? n : 0);
}

bool IsClass(HWND window, const char* name) {
    return lstrcmpiA(ClassOf(window).c_str(), name) == 0;
}

std::string TextOf(HWND window) {
    // Holds 511 characters and the terminator; longer text is cut.
    wchar_t buffer[512] = {};
    const int n = GetWindowTextW(window, buffer, 512);
    return Utf8(std::wstring_view(buffer, n > 0 ? n : 0));
}

RECT RectInParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    // The rectangle is mapped as two points, its corners. With the parent's client origin at
    // (100,200) on the screen, a left top of (110,230) becomes (10,30). Without a parent the
    // screen coordinates stay.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

LayeredAttributes LayeredAttributesOf(HWND window) {
    LayeredAttributes attributes;
    attributes.answered =
        GetLayeredWindowAttributes(window, &attributes.key, &attributes.alpha, &attributes.flags) != FALSE;
    return attributes;
}

std::optional<int> LayeredAlpha(HWND window) {
    if (!(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED)) return std::nullopt;
    const LayeredAttributes attributes = LayeredAttributesOf(window);
    // A window drawn with UpdateLayeredWindow, such as PerPixelAlphaWindow, ends here with -1,
    // which no real alpha of 0 to 255 can equal.
    if (!attributes.answered || !(attributes.flags & LWA_ALPHA)) return -1;
    return attributes.alpha;
}

// In the global namespace, as RECT is, so that GoogleTest's comparisons and failure messages find
// both operators by argument lookup.
bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
