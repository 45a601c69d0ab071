#pragma once
// The shell's own windows around the notification icons, told apart by their
// class names. Plain values: no window system.
#include <array>
#include <string_view>

// The windows that can hold the foreground while the user reaches an icon.
// At namespace scope, so that the table is not copied to the stack first.
inline constexpr std::array<std::string_view, 6> kNotificationAreaClasses = {
    "Shell_TrayWnd",                        // the taskbar, which a press on it activates
    "Shell_SecondaryTrayWnd",               // the taskbar of a further monitor
    "NotifyIconOverflowWindow",             // the overflow area ("^") of Windows 10
    "TopLevelWindowForOverflowXamlIsland",  // ... and of Windows 11
    // Windows 11's taskbar shows its pop-ups (the overflow's and the
    // icons' flyouts) in windows of this class, which take the foreground.
    "Xaml_WindowedPopupClass",
    // The host of Windows 11's shell flyouts that open from the tray
    // (quick settings, the calendar) and take the foreground meanwhile.
    "XamlExplorerHostIslandWindow",
};

// A name that only begins like one of them is another window.
constexpr bool IsNotificationAreaClass(std::string_view className) {
    for (const std::string_view name : kNotificationAreaClasses) {
        if (name == className) return true;
    }
    return false;
}
