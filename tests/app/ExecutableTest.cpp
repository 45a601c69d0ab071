// The real Vitrell.exe, started and ended from outside.
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/ProcessTesting.h"
#include "support/WindowTesting.h"

using namespace std::chrono_literals;

namespace {
// Whether the process answers a message sent to its window.
bool Answers(HWND window) {
    // WM_NULL asks for nothing, so a reply shows only that the window's thread is taking messages.
    // A hung process fails the call after at most 5000 ms instead of blocking the test.
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer) != 0;
}

// The program started, and its start-up over once its loop answers. Each
// test ends it with a close, after which it must end with 0.
class StartedProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vitrell_.Start(VitrellExe()));
        main_ = vitrell_.FindWindow("VitrellForm", 10s);
        ASSERT_NE(main_, nullptr);
        ASSERT_TRUE(Answers(main_)) << "start-up is over once the loop answers";
    }
    void TearDown() override {
        if (!main_) return;
        PostMessageA(main_, WM_CLOSE, 0, 0);
        EXPECT_EQ(vitrell_.Wait(10s), 0u);
    }

    ChildProcess vitrell_;
    HWND main_ = nullptr;
};

using ExecutableTest = StartedProgram;

TEST_F(ExecutableTest, StartsWithNoWindowOnTheScreen) {
    const std::vector<HWND> visible = WindowsWhere(WindowSet::TopLevel(), [this](HWND window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process == vitrell_.Id() && IsWindowVisible(window);
    });
    EXPECT_EQ(visible.size(), 0u);
}

// Read from outside with the wide API: what a user of any code page sees.
TEST_F(ExecutableTest, ShowsItsRussianTexts) {
    EXPECT_EQ(TextOf(main_), "Vitrell v1.0");
    for (const char* text : {"&Прозрачность", "Прозрачность окон:", "Спрятать"}) {
        const HWND control =
            FindWindowWhere(WindowSet::Below(main_), [text](HWND child) { return TextOf(child) == text; });
        EXPECT_NE(control, nullptr) << "no control reads " << text;
    }
}

// The path of the comctl32.dll that `process` has loaded, in lower case.
std::string CommonControlsOf(HANDLE process) {
    HMODULE modules[256] = {};
    DWORD size = 0;
    if (!EnumProcessModules(process, modules, sizeof modules, &size)) return {};
    for (DWORD i = 0; i < size / sizeof(HMODULE) && i < std::size(modules); ++i) {
        char path[MAX_PATH] = {};
        GetModuleFileNameExA(process, modules[i], path, sizeof path);
        std::string name = path;
        for (char& c : name) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        if (name.ends_with("\\comctl32.dll")) return name;
    }
    return {};
}

// The manifest's dependency: Windows loads version 6 of the common controls,
// side by side with the older one, for the program.
TEST_F(ExecutableTest, RunsWithVersion6OfTheCommonControls) {
    const std::string comctl = CommonControlsOf(vitrell_.Handle());
    EXPECT_NE(comctl.find("microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos) << comctl;
}

// One way to end the program: the name becomes the test's suffix, and the function acts on the
// main window from outside the process.
struct EndCase {
    const char* name;
    std::function<void(HWND)> end;
};

// Ends the program its own way, and leaves nothing to close.
class ExitCodeTest : public StartedProgram, public testing::WithParamInterface<EndCase> {};

TEST_P(ExitCodeTest, IsZero) {
    GetParam().end(std::exchange(main_, nullptr));
    EXPECT_EQ(vitrell_.Wait(10s), 0u);
}

// `ending` is TRUE when the session really ends and FALSE when it was called off. The result is
// ignored, since the process may end while it handles the message and never reply.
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
