// The real Vitrell.exe, started and ended from outside.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ProcessTesting.h"
#include "support/WindowTesting.h"

using namespace std::chrono_literals;

namespace {
// Whether the process answers a message sent to its window.
bool Answers(HWND window) {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer) != 0;
}

TEST(ExecutableTest, StartsWithNoWindowOnTheScreen) {
    ChildProcess vitrell;
    ASSERT_TRUE(vitrell.Start(VitrellExe()));
    const HWND main = vitrell.FindWindow("VitrellForm", 10s);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(Answers(main)) << "start-up is over once the loop answers";

    const std::vector<HWND> visible = WindowsWhere(WindowSet::TopLevel(), [&vitrell](HWND window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process == vitrell.Id() && IsWindowVisible(window);
    });
    EXPECT_EQ(visible.size(), 0u);
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(vitrell.Wait(10s), 0u);
}

// Read from outside with the wide API: what a user of any code page sees.
TEST(ExecutableTest, ShowsItsRussianTexts) {
    ChildProcess vitrell;
    ASSERT_TRUE(vitrell.Start(VitrellExe()));
    const HWND main = vitrell.FindWindow("VitrellForm", 10s);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(Answers(main));

    EXPECT_EQ(TextOf(main), "Vitrell v1.0");
    for (const char* text : {"&Прозрачность", "Прозрачность окон:", "Спрятать"}) {
        const HWND control =
            FindWindowWhere(WindowSet::Below(main), [text](HWND child) { return TextOf(child) == text; });
        EXPECT_NE(control, nullptr) << "no control reads " << text;
    }
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(vitrell.Wait(10s), 0u);
}

struct EndCase {
    const char* name;
    std::function<void(HWND)> end;
};

class ExitCodeTest : public testing::TestWithParam<EndCase> {};

TEST_P(ExitCodeTest, IsZero) {
    ChildProcess vitrell;
    ASSERT_TRUE(vitrell.Start(VitrellExe()));
    const HWND main = vitrell.FindWindow("VitrellForm", 10s);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(Answers(main));

    GetParam().end(main);
    EXPECT_EQ(vitrell.Wait(10s), 0u);
}

void SendSessionEnd(HWND main, BOOL ending) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(main, WM_ENDSESSION, ending, 0, SMTO_ABORTIFHUNG, 5000, &answer);
}

INSTANTIATE_TEST_SUITE_P(Ends, ExitCodeTest,
                         testing::Values(EndCase{"Close", [](HWND main) { PostMessageA(main, WM_CLOSE, 0, 0); }},
                                         EndCase{"TwoCloses",
                                                 [](HWND main) {
                                                     PostMessageA(main, WM_CLOSE, 0, 0);
                                                     PostMessageA(main, WM_CLOSE, 0, 0);
                                                 }},
                                         EndCase{"EndOfSession",
                                                 [](HWND main) {
                                                     DWORD_PTR answer = 0;
                                                     SendMessageTimeoutA(main, WM_QUERYENDSESSION, 0, 0,
                                                                         SMTO_ABORTIFHUNG, 5000, &answer);
                                                     EXPECT_NE(answer, 0u)
                                                         << "the program never objects to the end of the session";
                                                     SendSessionEnd(main, TRUE);
                                                 }},
                                         EndCase{"CloseAfterAnEndOfSessionCalledOff",
                                                 [](HWND main) {
                                                     SendSessionEnd(main, FALSE);
                                                     EXPECT_TRUE(Answers(main))
                                                         << "an end of session called off ends nothing";
                                                     PostMessageA(main, WM_CLOSE, 0, 0);
                                                 }}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });
}  // namespace
