#include "transparency/ForegroundTracker.h"

#include <array>
#include <string_view>

#include "transparency/NotificationArea.h"

HWND CurrentForeground = nullptr;
HWND PreviousForeground = nullptr;
namespace {
// The seam starts at a function of the program's own, as LookUpProcedure's
// does (window/SystemFunction.cpp says why).
HWND WINAPI ForegroundWindow() {
    return GetForegroundWindow();
}
}  // namespace

constinit ForegroundQuery QueryForeground = &ForegroundWindow;

// The buffer is longer than any of the area's class names by more than one
// character, so that a longer name cut to fit can never pass for one of them.
// Only the `length` characters GetClassNameA wrote are read.
bool InNotificationArea(HWND window) {
    std::array<char, 64> name;
    const int length = GetClassNameA(window, name.data(), static_cast<int>(name.size()));
    return length > 0 && IsNotificationAreaClass(std::string_view(name.data(), static_cast<std::size_t>(length)));
}

void TrackForeground() {
    // While the activation passes from one thread to another there is no
    // foreground window for a moment: a tick that lands there records
    // nothing, or the window worked in would be pushed out by a null.
    const HWND seen = QueryForeground();
    if (!seen || seen == CurrentForeground) return;
    const HWND next = QueryForeground();
    if (!next) return;
    // Reaching an icon in the overflow area moves the foreground from the
    // taskbar to the overflow window: the window worked in stays the target.
    if (!(InNotificationArea(CurrentForeground) && InNotificationArea(next))) PreviousForeground = CurrentForeground;
    CurrentForeground = next;
}
