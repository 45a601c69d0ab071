// The real Vitrell.exe, started and closed from outside.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/ProcessTesting.h"

using namespace std::chrono_literals;

namespace {
TEST(ExecutableTest, StartsHiddenAndExitsWithZeroAfterClose) {
    ChildProcess vitrell;
    ASSERT_TRUE(vitrell.Start(VitrellExe()));
    HWND main = vitrell.FindWindow("VitrellForm", 10s);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(IsWindowVisible(main));

    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(vitrell.Wait(10s), 0u);
}

TEST(ExecutableTest, ExitsWithZeroWhenWindowsEndsTheSession) {
    ChildProcess vitrell;
    ASSERT_TRUE(vitrell.Start(VitrellExe()));
    HWND main = vitrell.FindWindow("VitrellForm", 10s);
    ASSERT_NE(main, nullptr);

    DWORD_PTR answer = 0;
    SendMessageTimeoutA(main, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    EXPECT_NE(answer, 0u) << "the program never objects to the end of the session";
    SendMessageTimeoutA(main, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    EXPECT_EQ(vitrell.Wait(10s), 0u);
}
}  // namespace
