// Which class names belong to the notification area's own windows.
#include "transparency/NotificationArea.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {
using namespace std::string_view_literals;

struct ClassCase {
    std::string_view name;
    bool inArea;
};

constexpr ClassCase kClasses[] = {
    {"Shell_TrayWnd", true},
    {"Shell_SecondaryTrayWnd", true},
    {"NotifyIconOverflowWindow", true},
    {"TopLevelWindowForOverflowXamlIsland", true},
    {"Xaml_WindowedPopupClass", true},
    {"XamlExplorerHostIslandWindow", true},
    // What the user works in, the desktop included, is never part of it.
    {"", false},
    {"Progman", false},
    {"WorkerW", false},
    {"#32769", false},
    {"VitrellForm", false},
    {"Notepad", false},
    // The taskbar's children never hold the foreground themselves.
    {"TrayNotifyWnd", false},
    // Only the whole name counts.
    {"Shell_TrayWn", false},
    {"Shell_TrayWnd2", false},
    {"Shell_TrayWnd "sv, false},
    {"Shell_TrayWnd\0"sv, false},
    {"XShell_TrayWnd", false},
    {"Shell_Secondary", false},
    {"NotifyIconOverflow", false},
    {"TopLevelWindowForOverflowXamlIsland2", false},
    {"TopLevelWindowForOverflow", false},
    {"Xaml_WindowedPopup", false},
    {"XamlExplorerHostIslandWindow2", false},
};

TEST(NotificationAreaTest, OnlyTheTaskbarsTheOverflowWindowsAndTheFlyoutsBelongToTheArea) {
    for (const ClassCase& c : kClasses) {
        EXPECT_EQ(IsNotificationAreaClass(c.name), c.inArea) << '"' << c.name << '"';
    }
}
}  // namespace
