// The real Vitrell.exe with a stand-in for the shell's tray in the test
// process: what it registers, the main job, the menu's exit, a close while
// the menu is open, and a restarted shell.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/ProcessTesting.h"
#include "support/ShellTrayDouble.h"
#include "support/TestWindows.h"
#include "support/WindowTesting.h"

using namespace std::chrono_literals;

namespace {
// Vitrell started with its icon going to the stand-in.
class TrayEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(tray_.Handle(), nullptr);
        ASSERT_TRUE(vitrell_.Start(VitrellExe()));
        // The tooltip is the last step of the icon's set-up.
        ASSERT_TRUE(PumpUntil([this] { return tray_.Count(NIM_MODIFY) >= 1; }, 10s)) << "no icon registered";
        main_ = vitrell_.FindWindow("VitrellForm", 5s);
        ASSERT_NE(main_, nullptr);
        // The icon comes before the rest of the set-up, the window's place
        // among it: a message answered means the program has reached its loop.
        DWORD_PTR answer = 0;
        ASSERT_TRUE(SendMessageTimeoutA(main_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer));
    }

    // Waits for the exit while answering the program's last tray calls.
    DWORD WaitForExit() {
        PumpUntil([this] { return WaitForSingleObject(vitrell_.Handle(), 0) == WAIT_OBJECT_0; }, 10s);
        return vitrell_.Wait(0ms);
    }

    HWND Slider() const {
        return FindWindowWhere(WindowSet::Below(main_), [](HWND child) { return IsClass(child, TRACKBAR_CLASSA); });
    }

    // Lets the program's watch timer tick a few times.
    void LetTicksRun() {
        LetFocusEventsArrive();
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(main_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
        LetFocusEventsArrive();
    }

    ShellTrayDouble tray_;
    ChildProcess vitrell_;
    HWND main_ = nullptr;
};

TEST_F(TrayEndToEndTest, RegistersTheIconUnderTheHiddenMainWindow) {
    const auto& calls = tray_.Calls();
    ASSERT_EQ(calls.size(), 2u);
    for (const TrayCall& call : calls) {
        EXPECT_EQ(call.owner, main_);
        EXPECT_EQ(call.id, calls[0].id);
        EXPECT_EQ(call.flags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
        EXPECT_EQ(call.callbackMessage, 0xB008u);
        EXPECT_EQ(call.iconWidth, 32u);
    }
    EXPECT_EQ(calls[0].command, static_cast<DWORD>(NIM_ADD));
    EXPECT_EQ(calls[1].command, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(calls[1].tip, "Vitrell v1.0");
    EXPECT_FALSE(IsWindowVisible(main_));

    PostMessageA(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(TrayEndToEndTest, ReleaseOnTheIconMakesTheWindowWorkedInTranslucent) {
    // The level stays as stored, so that the close writes back what was there.
    const HWND slider = Slider();
    ASSERT_NE(slider, nullptr);
    const int level = static_cast<int>(SendMessageA(slider, TBM_GETPOS, 0, 0));

    const UniqueHwnd a = CreateTestWindow("work", 100);
    ASSERT_TRUE(Activate(a.get()));
    LetTicksRun();
    ASSERT_TRUE(tray_.TakeForeground());
    tray_.Notify(WM_LBUTTONDOWN);
    LetTicksRun();
    tray_.Notify(WM_LBUTTONUP);

    EXPECT_TRUE(PumpUntil([&] { return LayeredAlpha(a.get()) == 255 - level; }, 5s))
        << "alpha " << LayeredAlpha(a.get()).value_or(-1);
    EXPECT_EQ(LayeredAlpha(tray_.Handle()), std::nullopt);
    EXPECT_EQ(LayeredAlpha(main_), std::nullopt);

    PostMessageA(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(), 0u);
}

// The taskbar was the window before the one in front, and the release comes
// with no press (as from the keyboard): the taskbar keeps its look, and so
// does the window in front.
TEST_F(TrayEndToEndTest, ReleaseRightAfterTheTaskbarLeavesTheTaskbarUntouched) {
    ASSERT_TRUE(tray_.TakeForeground());
    LetTicksRun();
    const UniqueHwnd a = CreateTestWindow("work", 100);
    ASSERT_TRUE(Activate(a.get()));
    LetTicksRun();

    tray_.Notify(WM_LBUTTONUP);
    LetTicksRun();

    EXPECT_EQ(LayeredAlpha(tray_.Handle()), std::nullopt) << "the taskbar was changed";
    EXPECT_EQ(LayeredAlpha(a.get()), std::nullopt);

    PostMessageA(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(TrayEndToEndTest, ExitFromTheMenuRemovesTheIconAndEndsWithZero) {
    RECT before{}, during{};
    GetWindowRect(main_, &before);
    tray_.Click(WM_RBUTTONDOWN, WM_RBUTTONUP);
    const HWND menu = vitrell_.FindWindow("#32768", 5s);
    ASSERT_NE(menu, nullptr) << "no menu opened";
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(menu) != FALSE; }, 5s));
    GetWindowRect(main_, &during);
    EXPECT_EQ(during.top, 2050);
    EXPECT_EQ(during.left, before.left);

    PostMessageW(menu, WM_CHAR, L'\x0412', 0);  // В, the access letter of "&Выход"

    EXPECT_EQ(WaitForExit(), 0u);
    ASSERT_EQ(tray_.Count(NIM_DELETE), 1);
    const TrayCall& removal = tray_.Calls().back();
    EXPECT_EQ(removal.command, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(removal.owner, main_);
    EXPECT_EQ(removal.id, tray_.Calls()[0].id);
}

TEST_F(TrayEndToEndTest, CloseWhileTheMenuIsOpenEndsWithZeroOnceTheMenuHasClosed) {
    const HWND slider = Slider();
    ASSERT_NE(slider, nullptr);
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(slider, TBM_SETPOS, TRUE, 123, SMTO_ABORTIFHUNG, 5000, &answer);
    tray_.Click(WM_RBUTTONDOWN, WM_RBUTTONUP);
    const HWND menu = vitrell_.FindWindow("#32768", 5s);
    ASSERT_NE(menu, nullptr) << "no menu opened";
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(menu) != FALSE; }, 5s));

    PostMessageA(main_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([this] { return tray_.Count(NIM_DELETE) == 1; }, 5s)) << "the close did not run";
    // Windows ends a menu at the close's quit; Wine leaves it to the user.
    if (IsWindowVisible(menu)) PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);

    EXPECT_EQ(WaitForExit(), 0u);
    EXPECT_EQ(FileBytes(WindowsDirectory() + "\\Vitrell.ini"), "123\r\n");
}

// Started before the shell is ready, as from the Startup folder: the icon
// that was refused at first still comes.
TEST(TrayRetryEndToEndTest, IconRefusedAtStartComesOnceTheShellTakesIt) {
    ShellTrayDouble tray;
    tray.RefuseAdds(1);
    ChildProcess vitrell;
    ASSERT_TRUE(vitrell.Start(VitrellExe()));
    ASSERT_TRUE(PumpUntil([&tray] { return tray.Count(NIM_ADD) == 2 && tray.Calls().back().taken; }, 20s));
    EXPECT_EQ(tray.Calls().back().tip, "Vitrell v1.0");

    const HWND main = vitrell.FindWindow("VitrellForm", 5s);
    ASSERT_NE(main, nullptr);
    PostMessageA(main, WM_CLOSE, 0, 0);
    PumpUntil([&vitrell] { return WaitForSingleObject(vitrell.Handle(), 0) == WAIT_OBJECT_0; }, 10s);
    EXPECT_EQ(vitrell.Wait(std::chrono::milliseconds(0)), 0u);
}

TEST_F(TrayEndToEndTest, RestartedShellGetsTheIconAgain) {
    tray_.Restart();
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    ASSERT_TRUE(PumpUntil([this] { return tray_.Count(NIM_ADD) == 2; }, 5s));
    const TrayCall& again = *tray_.Registration();
    EXPECT_EQ(again.owner, main_);
    EXPECT_EQ(again.id, tray_.Calls()[0].id);
    EXPECT_EQ(again.flags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    EXPECT_EQ(again.tip, "Vitrell v1.0");

    PostMessageA(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(), 0u);
}
}  // namespace
