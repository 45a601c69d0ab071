// The tray menu: its items, the hidden main window's place while it is open,
// its three commands, and a dismissal that runs nothing.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>

#include "app/Form1.h"
#include "support/ModalDriver.h"
#include "support/Seams.h"
#include "support/TestWindows.h"
#include "support/TrayFixture.h"
#include "support/WindowTesting.h"
#include "transparency/WindowAlpha.h"
#include "window/Controls.h"
#include "window/Menu.h"

namespace {
// Access letters as the keyboard types them.
constexpr wchar_t kOptionsKey = L'\x041E';  // О
// The letters are written as escapes, so their values don't depend on the encoding the source is
// read in. ChooseMenuItem posts them to the open menu, where they must match the letters after the
// ampersands in the captions.
constexpr wchar_t kExitKey = L'\x0412';     // В

using TrayMenuTest = TrayTest;

// One expected menu entry; its index in the table is the position it is compared with in the real
// menu.
struct ItemCase {
    const wchar_t* caption;  // null for a separator
    bool isDefault;
};

// Identifiers count from 4096 by position, separators included: the About entry at position 2 has
// 4098 and the last one at position 4 has 4100. An item inserted in the middle shifts the later
// identifiers, and the table has to follow.
TEST_F(TrayMenuTest, HasFiveItemsWithCountedIdentifiersAndTheFirstAsDefault) {
    const ItemCase items[] = {
        {L"&Опции", true}, {nullptr, false}, {L"&About...", false}, {nullptr, false}, {L"&Выход", false},
    };
    const HMENU menu = Form1->TrayMenu->Handle();
    ASSERT_EQ(GetMenuItemCount(menu), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Read wide: the same answer under every code page.
        wchar_t text[64] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
        info.dwTypeData = text;
        // On input this is the room in the buffer, in characters. The call overwrites it with the
        // caption's length, so a fresh structure is filled for each item.
        info.cch = 64;
        // TRUE makes i a position; with FALSE it would be looked up as a command identifier.
        ASSERT_TRUE(GetMenuItemInfoW(menu, i, TRUE, &info));
        EXPECT_EQ(info.wID, 4096u + i);
        EXPECT_EQ((info.fState & MFS_DEFAULT) != 0, items[i].isDefault);
        if (items[i].caption) {
            EXPECT_EQ(Utf8(text), Utf8(items[i].caption));
            EXPECT_FALSE(info.fType & MFT_SEPARATOR);
        } else {
            EXPECT_TRUE(info.fType & MFT_SEPARATOR);
            EXPECT_TRUE(info.fState & MFS_DISABLED) << "a separator must not be choosable";
        }
    }
}

DWORD ExStyle(HWND window) {
    return static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
}

// The state has to be read from inside the menu's modal loop, because the window is back in its
// place by the time RightClickWithMenu returns. The step therefore only records, and the checks
// follow once the menu is closed.
TEST_F(TrayMenuTest, HiddenWindowStandsBelowTheScreenWhileTheMenuIsOpenThenGoesBack) {
    const RECT before = MainRect();
    const DWORD styleBefore = ExStyle(Main());
    // The menu opens at the cursor, so this point is what the menu's left and top are compared
    // with below.
    SetCursorPos(300, 200);
    RECT during{}, menu{};
    bool visibleDuring = false;
    HWND foregroundDuring = nullptr;
    DWORD styleDuring = 0;

    ASSERT_TRUE(RightClickWithMenu([&] {
        during = MainRect();
        styleDuring = ExStyle(Main());
        GetWindowRect(OpenMenuWindow(), &menu);
        visibleDuring = IsWindowVisible(Main()) != FALSE;
        foregroundDuring = GetForegroundWindow();
        return DismissMenu();
    }));

    EXPECT_TRUE(visibleDuring);
    // 2050 is the parking height on an ordinary screen; TrayParkingTest covers screens that reach
    // further down.
    EXPECT_EQ(during.top, 2050);
    EXPECT_EQ(during.left, before.left);
    EXPECT_EQ(during.right - during.left, before.right - before.left);
    EXPECT_EQ(during.bottom - during.top, before.bottom - before.top);
    EXPECT_EQ(foregroundDuring, Main()) << "without the foreground the menu stays open at a click elsewhere";
    EXPECT_EQ(menu.left, 300) << "the menu's top-left corner stands at the cursor";
    EXPECT_EQ(menu.top, 200);
    EXPECT_EQ(styleDuring, styleBefore | WS_EX_TOOLWINDOW) << "a taskbar button while the menu is open";

    EXPECT_FALSE(IsWindowVisible(Main()));
    EXPECT_EQ(MainRect(), before);
    // The whole style is compared, so a bit lost or left behind by the menu would show as well as
    // the tool window bit.
    EXPECT_EQ(ExStyle(Main()), styleBefore);
}

// A release on the icon while the menu is open can make the window itself
// layered: the menu puts back only the bit it set.
TEST_F(TrayMenuTest, WindowMadeLayeredWhileTheMenuIsOpenStaysLayered) {
    ASSERT_TRUE(RightClickWithMenu([this] {
        // This adds WS_EX_LAYERED after the menu has changed the style. Writing back a complete
        // style saved before the menu opened would remove the bit, and LayeredAlpha would then
        // return nothing instead of 100.
        SetWindowAlpha(100, Main());
        return DismissMenu();
    }));
    EXPECT_EQ(LayeredAlpha(Main()), 100);
    EXPECT_EQ(ExStyle(Main()) & WS_EX_TOOLWINDOW, 0u);
}

// Counts the WM_NULLs posted to a window while no menu of this thread is
// open, for as long as it lives.
class PostedNullWatcher : public MessageWatcher {
public:
    // The window keeps a reference to the watcher, so the watcher must go first. As a local of the
    // test it does: the fixture destroys the window later, in TearDown.
    explicit PostedNullWatcher(MainWindow& window) : window_(window) { window_.AddWatcher(*this); }
    ~PostedNullWatcher() { window_.RemoveWatcher(*this); }
    int afterMenus = 0;

    bool WatchMessage(UINT message, WPARAM, LPARAM, LRESULT&) override {
        // InSendMessage rules out messages sent from another thread, and OpenMenuWindow those that
        // arrive while the menu is still showing. What remains is the null message that follows
        // the menu.
        if (message == WM_NULL && !InSendMessage() && !OpenMenuWindow()) ++afterMenus;
        return false;
    }

private:
    MainWindow& window_;
};

// Without it, the next menu of a notification icon can close as soon as it
// opens.
TEST_F(TrayMenuTest, ClosedMenuIsFollowedByANullMessageToTheWindow) {
    PostedNullWatcher watcher(*form_);
    ASSERT_TRUE(RightClickWithMenu([] { return DismissMenu(); }));
    // A posted message is counted only when it is dispatched, so the queue is emptied before the
    // count is read.
    PumpMessages();
    EXPECT_EQ(watcher.afterMenus, 1);
}

// The virtual screen as a fake answer of the metrics query, until destroyed.
class FakeVirtualScreen {
public:
    // The answers are static because a plain function pointer cannot carry an object. Two fakes
    // alive at once would therefore share one top and one height.
    FakeVirtualScreen(int top, int height) {
        top_ = top;
        height_ = height;
    }

private:
    static int WINAPI Answer(int index) {
        if (index == SM_YVIRTUALSCREEN) return top_;
        if (index == SM_CYVIRTUALSCREEN) return height_;
        // Every other metric keeps its real value, so only the position and height of the virtual
        // screen are faked.
        return GetSystemMetrics(index);
    }
    static inline int top_ = 0;
    static inline int height_ = 0;
    ScopedSeam<SystemMetricQuery> seam_{QuerySystemMetric, &Answer};
};

// parkingTop is the expected top of the parked window, which is the bottom edge of the virtual
// screen: virtualTop + virtualHeight.
struct ParkingCase {
    const char* name;
    int virtualTop;
    int virtualHeight;
    int parkingTop;
};

class TrayParkingTest : public TrayTest, public testing::WithParamInterface<ParkingCase> {};

TEST_P(TrayParkingTest, HiddenWindowStandsBelowAScreenTallerThan2050ThenGoesBack) {
    const ParkingCase c = GetParam();
    // The fake must be in place before the click, since the parking place is worked out when the
    // menu opens.
    FakeVirtualScreen screen(c.virtualTop, c.virtualHeight);
    const RECT before = MainRect();
    RECT during{};
    ASSERT_TRUE(RightClickWithMenu([&] {
        during = MainRect();
        return DismissMenu();
    }));

    EXPECT_EQ(during.top, c.parkingTop);
    EXPECT_EQ(during.left, before.left);
    EXPECT_FALSE(IsWindowVisible(Main()));
    EXPECT_EQ(MainRect(), before);
}

// In the second case the bottom edge is -1080 + 3240 = 2160. Code that took the height alone would
// park at 3240 and fail here, while the first case, with its top at 0, could not tell the two
// apart. The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Screens, TrayParkingTest,
                         testing::Values(ParkingCase{"Height2160", 0, 2160, 2160},
                                         // a second monitor below a 1080-pixel primary
                                         ParkingCase{"2160BelowA1080Primary", -1080, 3240, 2160}),
                         [](const testing::TestParamInfo<ParkingCase>& info) { return info.param.name; });

// Putting the window back applies only while it stands where the menu parked it. Once something
// else has moved it, it is neither returned to its old place nor hidden again.
TEST_F(TrayMenuTest, WindowMovedWhileTheMenuIsOpenStaysWhereItWasMoved) {
    FakeVirtualScreen screen(0, 2160);
    RECT moved{};
    ASSERT_TRUE(RightClickWithMenu([&] {
        SetWindowPos(Main(), nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        moved = MainRect();
        return DismissMenu();
    }));
    // Shows that the move itself took effect; otherwise the next comparison could pass with a
    // window that never left its parking place.
    EXPECT_EQ(moved.top, 90);
    EXPECT_EQ(MainRect(), moved);
    EXPECT_TRUE(IsWindowVisible(Main()));
}

// Stands in for the close event: whether it ran, and the window as it was.
struct CloseProbe {
    // The tests fill main and tray by position in braces, so these two must stay the first
    // members.
    HWND main = nullptr;
    ShellTrayDouble* tray = nullptr;
    int calls = 0;
    bool visible = false;
    RECT rect{};
    // -1 tells "the event never ran" from "it ran and had seen no delete", which is 0.
    int deletesSeen = -1;
    // Records the state at the moment of the event, since what the window looks like afterwards
    // says nothing about the order of the steps. The bool is left as it came.
    void OnClose(MainWindow*, bool&) {
        ++calls;
        visible = IsWindowVisible(main) != FALSE;
        GetWindowRect(main, &rect);
        deletesSeen = tray->Count(NIM_DELETE);
    }
};

enum class Dismissal { Escape, ClickElsewhere };

class TrayMenuDismissalTest : public TrayTest, public testing::WithParamInterface<Dismissal> {};

TEST_P(TrayMenuDismissalTest, RunsNoCommand) {
    CloseProbe probe{Main(), tray_.get()};
    BindEvent<&CloseProbe::OnClose>(form_->OnClose, &probe);
    const RECT before = MainRect();
    bool dialogOpened = false;
    // The step returns false on purpose, so this driver keeps looking for a dialog beside the one
    // that RightClickWithMenu starts. Each has its own timer.
    ModalDriver watchDialogs([&dialogOpened] {
        if (OpenDialogWindow()) dialogOpened = true;
        return false;
    });

    SetCursorPos(300, 200);
    ASSERT_TRUE(RightClickWithMenu([] {
        if (GetParam() == Dismissal::Escape) return DismissMenu();
        // Well away from the menu, whose top-left corner is at (300, 200), so the click falls
        // outside it.
        SetCursorPos(800, 100);
        INPUT click[2] = {};
        click[0].type = click[1].type = INPUT_MOUSE;
        click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        // SendInput returns how many events it inserted; anything but 2 means the click is
        // incomplete, and the step runs again at the next tick.
        return SendInput(2, click, sizeof(INPUT)) == 2;
    }));

    EXPECT_EQ(OpenMenuWindow(), nullptr);
    EXPECT_FALSE(IsWindowVisible(Main()));
    EXPECT_EQ(MainRect(), before);
    EXPECT_FALSE(dialogOpened);
    EXPECT_EQ(probe.calls, 0);
    // The icon must outlive a dismissal: only the exit command takes it away.
    EXPECT_EQ(tray_->Count(NIM_DELETE), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, TrayMenuDismissalTest, testing::Values(Dismissal::Escape, Dismissal::ClickElsewhere),
                         [](const testing::TestParamInfo<Dismissal>& info) {
                             return info.param == Dismissal::Escape ? "Escape" : "ClickElsewhere";
                         });

TEST_F(TrayMenuTest, OptionsShowsTheHiddenWindowAtItsOldPlaceWithItsTaskbarButton) {
    const RECT before = MainRect();
    // Only the menu's own put-back could hide the window again, so the checks below also show that
    // the command takes effect after it.
    ASSERT_TRUE(RightClickWithMenu([] { return ChooseMenuItem(kOptionsKey); }));
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_EQ(MainRect(), before);
    // An unowned window that is no tool window has a button.
    EXPECT_EQ(GetWindow(Main(), GW_OWNER), nullptr);
    EXPECT_EQ(ExStyle(Main()) & WS_EX_TOOLWINDOW, 0u);
}

TEST_F(TrayMenuTest, ExitClosesAfterTheMenuHasPutTheWindowBack) {
    CloseProbe probe{Main(), tray_.get()};
    BindEvent<&CloseProbe::OnClose>(form_->OnClose, &probe);
    const RECT before = MainRect();

    ASSERT_TRUE(RightClickWithMenu([] { return ChooseMenuItem(kExitKey); }));

    // An assertion, because the values below mean something only if the event has run, and exactly
    // once.
    ASSERT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.deletesSeen, 1) << "the icon leaves before the close event runs";
    EXPECT_FALSE(probe.visible);
    EXPECT_EQ(probe.rect, before);
}

TEST_F(TrayMenuTest, VisibleWindowComesToTheFrontAndStaysWhereItIs) {
    // The window starts hidden, so the options command is used first to bring it into the shown
    // state this test is about.
    ASSERT_TRUE(RightClickWithMenu([] { return ChooseMenuItem(kOptionsKey); }));
    ASSERT_TRUE(IsWindowVisible(Main()));
    const RECT before = MainRect();
    const UniqueHwnd other = CreateTestWindow("work", 500);
    // Another window must hold the foreground first; otherwise finding the main window there
    // during the menu would prove nothing.
    ASSERT_TRUE(Activate(other.get()));
    // X reports the focus moves late; a FocusOut of the main window that came
    // during the menu would make Wine cancel it.
    LetFocusEventsArrive();

    RECT during{};
    HWND foregroundDuring = nullptr;
    DWORD styleDuring = 0;
    ASSERT_TRUE(RightClickWithMenu([&] {
        during = MainRect();
        foregroundDuring = GetForegroundWindow();
        styleDuring = ExStyle(Main());
        return ChooseMenuItem(kOptionsKey);
    }));

    EXPECT_EQ(foregroundDuring, Main());
    EXPECT_EQ(styleDuring & WS_EX_TOOLWINDOW, 0u) << "a shown window keeps its button";
    EXPECT_EQ(during, before);
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_EQ(MainRect(), before);
    EXPECT_EQ(GetForegroundWindow(), Main());
}

TEST_F(TrayMenuTest, HideButtonHidesTheWindowAndTheIconKeepsWorking) {
    ASSERT_TRUE(RightClickWithMenu([] { return ChooseMenuItem(kOptionsKey); }));
    ASSERT_TRUE(IsWindowVisible(Main()));

    // The click is sent, not posted, so the button's handler has finished when the call returns.
    SendMessageA(Form1->HideButton->Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowVisible(Main()));
    EXPECT_EQ(tray_->Count(NIM_DELETE), 0);

    const UniqueHwnd a = CreateTestWindow("work", 100);
    ASSERT_TRUE(WorkInThenTurnToTheTaskbar(a.get()));
    tray_->Click(WM_LBUTTONDOWN, WM_LBUTTONUP);
    // Only the presence of an alpha is checked, not its value: the left click still reaches the
    // window last worked in.
    EXPECT_TRUE(LayeredAlpha(a.get()).has_value());
}
}  // namespace
