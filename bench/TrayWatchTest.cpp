// The benchmark's view of the notification area, checked against real
// Shell_NotifyIcon calls under Wine: it must see who registers an icon and
// still let the icon reach the shell.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "support/WindowTesting.h"
#include "TrayWatch.h"
#include "window/Handles.h"

namespace {
// Icons shown by Wine's own notification area.
std::size_t ShellIcons() {
    const HWND tray = FindWindowA("__winex11_standalone_tray", nullptr);
    return WindowsWhere(WindowSet::Below(tray), [](HWND) { return true; }).size();
}

class TrayWatchTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(watch_.Create());
        owner_.reset(CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
        ASSERT_TRUE(owner_);
    }
    void TearDown() override { Notify(NIM_DELETE); }

    BOOL Notify(DWORD command) {
        NOTIFYICONDATAA data{};
        data.cbSize = NOTIFYICONDATAA_V1_SIZE;
        data.hWnd = owner_.get();
        data.uID = 7;
        data.uFlags = NIF_ICON | NIF_MESSAGE;
        data.uCallbackMessage = WM_APP;
        data.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
        return Shell_NotifyIconA(command, &data);
    }

    TrayWatch watch_;
    UniqueHwnd owner_;
};

TEST_F(TrayWatchTest, SeesTheRegistrationAndPassesItOnToTheShell) {
    const std::size_t before = ShellIcons();
    watch_.Expect(GetCurrentProcessId());
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);

    EXPECT_TRUE(Notify(NIM_ADD));
    EXPECT_GE(watch_.AddedAt(), start.QuadPart);
    EXPECT_EQ(watch_.Owner(), owner_.get());
    EXPECT_EQ(ShellIcons(), before + 1) << "the icon did not reach the shell";
}

TEST_F(TrayWatchTest, TakesNoOtherCallForTheRegistration) {
    // Any id other than this process's own would do.
    watch_.Expect(GetCurrentProcessId() + 4);
    Notify(NIM_ADD);
    EXPECT_EQ(watch_.AddedAt(), 0);

    // The icon added above still exists, so the modify and delete concern a real icon of the
    // expected process and are passed over only for their command.
    watch_.Expect(GetCurrentProcessId());
    Notify(NIM_MODIFY);
    Notify(NIM_DELETE);
    EXPECT_EQ(watch_.AddedAt(), 0);
}
}  // namespace
