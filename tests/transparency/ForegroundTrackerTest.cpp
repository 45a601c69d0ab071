// The foreground tracker: its step fed through the seam, the watch timer
// that drives it, and real windows taking the foreground in turn.
#include "transparency/ForegroundTracker.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "support/FormFixture.h"
#include "support/Seams.h"
#include "support/ShellTrayDouble.h"
#include "support/TestWindows.h"
#include "support/WindowTesting.h"
#include "window/Handles.h"

namespace {
HWND Fake(UINT_PTR value) {
    return reinterpret_cast<HWND>(value);
}

// Answers the tracker's queries from a script, and counts them.
std::vector<HWND> script;
size_t queries = 0;

HWND WINAPI ScriptedForeground() {
    const size_t i = queries++;
    return i < script.size() ? script[i] : Fake(0xDEAD);
}

struct TickCase {
    const char* name;
    UINT_PTR current, previous;
    std::vector<UINT_PTR> answers;  // what the queries return, in turn
    UINT_PTR currentAfter, previousAfter;
};

const TickCase kTicks[] = {
    {"first tick", 0, 0, {0xA, 0xA}, 0xA, 0},
    {"first tick without a foreground window", 0, 0, {0}, 0, 0},
    {"a change", 0xA, 0, {0xB, 0xB}, 0xB, 0xA},
    {"no change", 0xB, 0xA, {0xB}, 0xB, 0xA},
    {"the second query returns the old window", 0xA, 0x9, {0xB, 0xA}, 0xA, 0xA},
    {"the second query returns a newer window", 0xA, 0x9, {0xB, 0xC}, 0xC, 0xA},
    // Between two activations: nothing is recorded, at either query.
    {"no foreground window", 0xA, 0x9, {0}, 0xA, 0x9},
    {"the second query finds no foreground window", 0xA, 0x9, {0xB, 0}, 0xA, 0x9},
    {"a window after none at the start", 0, 0, {0xB, 0xB}, 0xB, 0},
};

// One tick from `current` and `previous`, its queries answered in turn by
// `answers`, each of which it must ask for.
void ExpectTick(HWND current, HWND previous, const std::vector<HWND>& answers, HWND currentAfter, HWND previousAfter) {
    const ScopedSeam fed(QueryForeground, &ScriptedForeground);
    CurrentForeground = current;
    PreviousForeground = previous;
    script = answers;
    queries = 0;

    TrackForeground();

    EXPECT_EQ(queries, answers.size());
    EXPECT_EQ(CurrentForeground, currentAfter);
    EXPECT_EQ(PreviousForeground, previousAfter);
}

TEST(ForegroundTrackerTest, OneTickDetectsWithTheFirstQueryAndRecordsTheSecond) {
    for (const TickCase& c : kTicks) {
        SCOPED_TRACE(c.name);
        std::vector<HWND> answers;
        for (UINT_PTR answer : c.answers) answers.push_back(Fake(answer));
        ExpectTick(Fake(c.current), Fake(c.previous), answers, Fake(c.currentAfter), Fake(c.previousAfter));
    }
}

// Real windows of the notification area's classes, made here, behind the
// scripted answers: the tracker asks the system for their classes.
enum Role {
    kNone,
    kWorkedIn,
    kOther,
    kDesktop,
    kTaskbar,
    kSecondTaskbar,
    kOverflow10,
    kOverflow11,
    kPopup11,
    kFlyout11,
    kLookAlike
};

struct AreaCase {
    const char* name;
    Role current, previous;
    std::vector<Role> answers;
    Role currentAfter, previousAfter;
};

// One case to a row or two: the formatter keeps off, as it would put each
// field of a long row on a line of its own.
// clang-format off
const AreaCase kAreaTicks[] = {
    {"into the taskbar", kWorkedIn, kOther, {kTaskbar, kTaskbar}, kTaskbar, kWorkedIn},
    {"taskbar to the Windows 10 overflow", kTaskbar, kWorkedIn, {kOverflow10, kOverflow10}, kOverflow10, kWorkedIn},
    {"taskbar to the Windows 11 overflow", kTaskbar, kWorkedIn, {kOverflow11, kOverflow11}, kOverflow11, kWorkedIn},
    {"another monitor's taskbar to the taskbar", kSecondTaskbar, kWorkedIn, {kTaskbar, kTaskbar}, kTaskbar, kWorkedIn},
    {"overflow back to the taskbar", kOverflow10, kWorkedIn, {kTaskbar, kTaskbar}, kTaskbar, kWorkedIn},
    {"no change inside the area", kOverflow11, kWorkedIn, {kOverflow11}, kOverflow11, kWorkedIn},
    {"the second query returns the old area window", kTaskbar, kWorkedIn, {kOverflow10, kTaskbar}, kTaskbar,
     kWorkedIn},
    {"the second query returns a window outside", kTaskbar, kWorkedIn, {kOverflow10, kOther}, kOther, kTaskbar},
    {"out of the area", kOverflow11, kWorkedIn, {kOther, kOther}, kOther, kOverflow11},
    {"the desktop into the area", kDesktop, kWorkedIn, {kTaskbar, kTaskbar}, kTaskbar, kDesktop},
    {"the area to the desktop", kTaskbar, kWorkedIn, {kDesktop, kDesktop}, kDesktop, kTaskbar},
    {"no foreground window after the taskbar", kTaskbar, kWorkedIn, {kNone}, kTaskbar, kWorkedIn},
    {"the taskbar to a Windows 11 pop-up", kTaskbar, kWorkedIn, {kPopup11, kPopup11}, kPopup11, kWorkedIn},
    {"a Windows 11 flyout to the overflow", kFlyout11, kWorkedIn, {kOverflow11, kOverflow11}, kOverflow11, kWorkedIn},
    {"out of a Windows 11 flyout", kFlyout11, kWorkedIn, {kOther, kOther}, kOther, kFlyout11},
    {"a class that only begins like the overflow's", kTaskbar, kWorkedIn, {kLookAlike, kLookAlike}, kLookAlike,
     kTaskbar},
};
// clang-format on

TEST(TrayForegroundTrackerTest, MovesBetweenTheNotificationAreasWindowsKeepTheWindowWorkedIn) {
    ShellTrayDouble taskbar;
    ShellWindowStandIn second("Shell_SecondaryTrayWnd");
    ShellWindowStandIn overflow10("NotifyIconOverflowWindow");
    ShellWindowStandIn overflow11("TopLevelWindowForOverflowXamlIsland");
    ShellWindowStandIn popup11("Xaml_WindowedPopupClass");
    ShellWindowStandIn flyout11("XamlExplorerHostIslandWindow");
    ShellWindowStandIn lookAlike("TopLevelWindowForOverflowXamlIsland2");
    const UniqueHwnd workedIn = CreateTestWindow("worked in");
    const UniqueHwnd other = CreateTestWindow("other");
    const HWND windows[] = {nullptr,          workedIn.get(),    other.get(),         GetDesktopWindow(),
                            taskbar.Handle(), second.Handle(),   overflow10.Handle(), overflow11.Handle(),
                            popup11.Handle(), flyout11.Handle(), lookAlike.Handle()};
    for (size_t role = kWorkedIn; role < std::size(windows); ++role) ASSERT_TRUE(IsWindow(windows[role])) << role;

    for (const AreaCase& c : kAreaTicks) {
        SCOPED_TRACE(c.name);
        std::vector<HWND> answers;
        for (Role answer : c.answers) answers.push_back(windows[answer]);
        ExpectTick(windows[c.current], windows[c.previous], answers, windows[c.currentAfter], windows[c.previousAfter]);
    }
}

// What the watch timer's ticks see; every query must come on the GUI thread.
HWND fedWindow = nullptr;
bool queriedOffThread = false;
DWORD guiThread = 0;

HWND WINAPI FedWindow() {
    if (GetCurrentThreadId() != guiThread) queriedOffThread = true;
    return fedWindow;
}

// Ends the message box once a tick inside its modal loop has recorded the
// fed window, or after about five seconds so that a failure cannot hang.
int closerRuns = 0;

void CALLBACK CloseBoxOnceTracked(HWND, UINT, UINT_PTR, DWORD) {
    if (CurrentForeground == fedWindow || ++closerRuns > 500) {
        for (HWND box : WindowsWhere(WindowSet::OfThisThread(), [](HWND w) { return IsClass(w, "#32770"); })) {
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
    }
}

class WatchTimerTest : public FormFixture {
protected:
    void SetUp() override {
        fedWindow = nullptr;
        queriedOffThread = false;
        guiThread = GetCurrentThreadId();
        closerRuns = 0;
        FormFixture::SetUp();
    }
};

TEST_F(WatchTimerTest, WatchTimerTicksWhileHiddenWhileShownAndInsideModalLoops) {
    const ScopedSeam fed(QueryForeground, &FedWindow);
    EXPECT_EQ(CurrentForeground, nullptr) << "no tick before the loop runs";
    EXPECT_EQ(PreviousForeground, nullptr);

    fedWindow = Fake(0xA);
    ASSERT_TRUE(PumpUntil([] { return CurrentForeground == fedWindow; })) << "hidden";
    EXPECT_EQ(PreviousForeground, nullptr);

    form_->Show();
    fedWindow = Fake(0xB);
    ASSERT_TRUE(PumpUntil([] { return CurrentForeground == fedWindow; })) << "shown";
    EXPECT_EQ(PreviousForeground, Fake(0xA));

    fedWindow = Fake(0xC);
    const UINT_PTR closer = SetTimer(nullptr, 0, 10, &CloseBoxOnceTracked);
    MessageBoxA(nullptr, "modal", "modal", MB_OK);
    KillTimer(nullptr, closer);
    EXPECT_EQ(CurrentForeground, Fake(0xC)) << "inside the message box's loop";
    EXPECT_EQ(PreviousForeground, Fake(0xB));
    EXPECT_FALSE(queriedOffThread);
}

bool Takes(HWND window) {
    return Activate(window) && PumpUntil([window] { return CurrentForeground == window; });
}

// With the system's own answers: each window the user turns to pushes the one
// before into PreviousForeground, the program's own window included.
TEST_F(WatchTimerTest, RealWindowsTakingTheForegroundInTurnAreTracked) {
    const UniqueHwnd a = CreateTestWindow("A");
    const UniqueHwnd b = CreateTestWindow("B");
    ASSERT_TRUE(a && b);

    ASSERT_TRUE(Takes(a.get()));
    ASSERT_TRUE(Takes(b.get()));
    EXPECT_EQ(PreviousForeground, a.get());

    form_->Show();
    ASSERT_TRUE(Takes(Main()));
    EXPECT_EQ(PreviousForeground, b.get());

    ASSERT_TRUE(Takes(a.get()));
    EXPECT_EQ(PreviousForeground, Main());
}
}  // namespace
