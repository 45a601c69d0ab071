// Child controls inside a main window of their own, apart from the program.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/WindowTesting.h"
#include "window/Controls.h"
#include "window/MainWindow.h"

namespace {
TEST(GroupBoxAlignmentTest, FollowsTheParentsClientWidth) {
    MainWindow window(L"alignment test", nullptr, 322, 176);
    GroupBox& group = window.CreateChild<GroupBox>(L"group");
    group.AlignTop(2, 103);

    SetWindowPos(window.Handle(), nullptr, 0, 0, 400, 176, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(window.Handle(), &client);
    const RECT r = RectInParent(group.Handle());
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.right, client.right - 2);
    EXPECT_EQ(r.bottom - r.top, 103);
}
}  // namespace
