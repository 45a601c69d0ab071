#pragma once
// The shell's own windows around the notification icons, told apart by their
// class names. Plain values: no window system.
#include <array>
#include <string_view>

// The taskbar, the taskbars of further monitors, and the overflow area ("^")
// of Windows 10 and of Windows 11. A name that only begins like one of them
// is another window.
constexpr bool IsNotificationAreaClass(std::string_view className) {
    constexpr std::array<std::string_view, 4> kClasses = {
        "Shell_TrayWnd",
        "Shell_SecondaryTrayWnd",
        "NotifyIconOverflowWindow",
        "TopLevelWindowForOverflowXamlIsland",
    };
    for (const std::string_view name : kClasses) {
        if (name == className) return true;
    }
    return false;
}
