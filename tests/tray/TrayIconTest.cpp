// The tray icon as the shell sees it, and the left click that is the
// program's main job. The shell's side is a stand-in for the tray window.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "support/ModalDriver.h"
#include "support/Seams.h"
#include "support/TestWindows.h"
#include "support/TrayFixture.h"
#include "support/WindowTesting.h"
#include "transparency/ForegroundTracker.h"
#include "tray/TrayIcon.h"
#include "window/AppState.h"
#include "window/SystemFunction.h"
#include "window/TrackBar.h"

namespace {
constexpr UINT kCallback = 0xB008;
constexpr UINT kIconFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

using TrayIconTest = TrayTest;

// The identifier is passed in because no test fixes its value; callers compare each call with the
// first one's.
void ExpectRegistration(const TrayCall& call, HWND owner, UINT id, const std::string& tip) {
    EXPECT_EQ(call.owner, owner);
    EXPECT_EQ(call.id, id);
    EXPECT_EQ(call.flags, kIconFlags);
    EXPECT_EQ(call.callbackMessage, kCallback);
    EXPECT_EQ(call.tip, tip);
    EXPECT_EQ(call.iconWidth, 32u);
    EXPECT_EQ(call.iconHeight, 32u);
}

// The NIM_ADD goes out with an empty tip, and the text follows in a NIM_MODIFY that repeats all
// the other fields. The identifier's value is free, but the second call must carry the first
// one's.
TEST_F(TrayIconTest, RegistersWithEveryFieldThenSetsTheTooltip) {
    const auto& calls = tray_->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].command, static_cast<DWORD>(NIM_ADD));
    ExpectRegistration(calls[0], Main(), calls[0].id, "");
    EXPECT_EQ(calls[1].command, static_cast<DWORD>(NIM_MODIFY));
    ExpectRegistration(calls[1], Main(), calls[0].id, "Vitrell v1.0");
}

TEST_F(TrayIconTest, NotificationIsAnsweredZeroAndOnlyItsLowWordCounts) {
    const UniqueHwnd a = CreateTestWindow("work", 100);
    ASSERT_TRUE(WorkInThenTurnToTheTaskbar(a.get()));

    // A high word in lParam must not hide the release.
    const LRESULT answer = SendMessageA(Main(), kCallback, tray_->Registration()->id, MAKELPARAM(WM_LBUTTONUP, 0x1234));
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(LayeredAlpha(a.get()).has_value());
}

// The main job: the user works in A, presses the icon (the taskbar takes the
// foreground, the tracker sees it) and releases it: A takes the level.
class TrayMainJobTest : public TrayTest, public testing::WithParamInterface<int> {};

TEST_P(TrayMainJobTest, ReleaseGivesTheWindowWorkedInTheSlidersAlpha) {
    const int level = GetParam();
    const UniqueHwnd a = CreateTestWindow("work", 100);
    ASSERT_TRUE(Activate(a.get()));
    ASSERT_TRUE(TrackedAsForeground(a.get()));

    ASSERT_TRUE(tray_->TakeForeground());
    tray_->Notify(WM_LBUTTONDOWN);
    ASSERT_TRUE(TrackedAsForeground(tray_->Handle()));
    // Set while the main window is hidden: the click reads the control itself.
    SetPosition(level);
    ASSERT_FALSE(IsWindowVisible(Main()));
    tray_->Notify(WM_LBUTTONUP);

    EXPECT_EQ(LayeredAlpha(a.get()), 255 - level);
    EXPECT_EQ(LayeredAlpha(tray_->Handle()), std::nullopt) << "the taskbar must not be changed";
    EXPECT_EQ(LayeredAlpha(Main()), std::nullopt);
}

// Level 0 still makes the window layered, fully opaque.
INSTANTIATE_TEST_SUITE_P(Levels, TrayMainJobTest, testing::Values(0, 52, 200, 255),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// Windows 10 and 11 put a new icon in the overflow area: the press on "^"
// gives the foreground to the taskbar, then the overflow window opens and
// takes it, and only then is the icon clicked. A path is the windows of the
// area that take the foreground after the taskbar; null is the taskbar again.
struct OverflowPath {
    const char* name;
    std::vector<const char*> classes;
};

void PrintTo(const OverflowPath& path, std::ostream* out) {
    *out << path.name;
}

class TrayOverflowAreaTest : public TrayTest, public testing::WithParamInterface<OverflowPath> {};

TEST_P(TrayOverflowAreaTest, IconInTheOverflowAreaHitsTheWindowWorkedIn) {
    SetPosition(90);
    std::vector<std::unique_ptr<ShellWindowStandIn>> area;
    std::vector<HWND> path;
    for (const char* name : GetParam().classes) {
        if (name) area.push_back(std::make_unique<ShellWindowStandIn>(name));
        path.push_back(name ? area.back()->Handle() : tray_->Handle());
    }
    const UniqueHwnd a = CreateTestWindow("work", 100);
    ASSERT_TRUE(WorkInThenTurnToTheTaskbar(a.get()));
    for (HWND window : path) {
        ASSERT_TRUE(Activate(window));
        ASSERT_TRUE(TrackedAsForeground(window));
    }

    tray_->Click(WM_LBUTTONDOWN, WM_LBUTTONUP);
    EXPECT_EQ(LayeredAlpha(a.get()), 255 - 90);

    // A second click from the same place hits the same window.
    SetPosition(200);
    tray_->Click(WM_LBUTTONDOWN, WM_LBUTTONUP);
    EXPECT_EQ(LayeredAlpha(a.get()), 255 - 200);

    EXPECT_EQ(LayeredAlpha(tray_->Handle()), std::nullopt) << "the taskbar must not be changed";
    for (const auto& window : area) EXPECT_EQ(LayeredAlpha(window->Handle()), std::nullopt);
    EXPECT_EQ(LayeredAlpha(Main()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Paths, TrayOverflowAreaTest,
                         testing::Values(OverflowPath{"Windows10", {"NotifyIconOverflowWindow"}},
                                         OverflowPath{"Windows11", {"TopLevelWindowForOverflowXamlIsland"}},
                                         OverflowPath{"SecondTaskbar", {"Shell_SecondaryTrayWnd"}},
                                         OverflowPath{"OverflowThenTheTaskbarAgain",
                                                      {"NotifyIconOverflowWindow", nullptr}},
                                         OverflowPath{"EveryWindowOfTheArea",
                                                      {"Shell_SecondaryTrayWnd", "NotifyIconOverflowWindow",
                                                       "TopLevelWindowForOverflowXamlIsland"}}),
                         [](const testing::TestParamInfo<OverflowPath>& info) { return info.param.name; });

// What each tick of the tracker reads, fed through the seam, and where the
// release then lands: on the window before the shell's, never on the shell,
// and never on nothing because a tick read no foreground window.
enum class Seen { kWorkedIn, kNone, kOwnWindow, kDesktop, kTaskbar, kOverflow11, kPopup11, kFlyout11 };

struct ReleaseCase {
    const char* name;
    std::vector<Seen> ticks;
    std::optional<Seen> target;  // nothing: no window changes
};

void PrintTo(const ReleaseCase& c, std::ostream* out) {
    *out << c.name;
}

HWND fedForeground = nullptr;

HWND WINAPI FedForeground() {
    return fedForeground;
}

class TrayReleaseTargetTest : public TrayTest, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(TrayReleaseTargetTest, HitsTheWindowBeforeTheShellAndNeverTheShell) {
    StopWatchTimer();
    Form1->LevelTrackBar->SetPosition(100);
    const UniqueHwnd workedIn = CreateTestWindow("work", 100);
    const ShellWindowStandIn desktop("Progman");
    const ShellWindowStandIn overflow("TopLevelWindowForOverflowXamlIsland");
    const ShellWindowStandIn popup("Xaml_WindowedPopupClass");
    const ShellWindowStandIn flyout("XamlExplorerHostIslandWindow");
    const HWND windows[] = {workedIn.get(),  nullptr,           Main(),         desktop.Handle(),
                            tray_->Handle(), overflow.Handle(), popup.Handle(), flyout.Handle()};
    QueryForeground = &FedForeground;
    for (Seen seen : GetParam().ticks) {
        fedForeground = windows[static_cast<int>(seen)];
        Form1->WatchTimerTick(nullptr);
    }

    tray_->Notify(WM_LBUTTONUP);

    for (Seen role : {Seen::kWorkedIn, Seen::kOwnWindow, Seen::kDesktop, Seen::kTaskbar, Seen::kOverflow11,
                      Seen::kPopup11, Seen::kFlyout11}) {
        SCOPED_TRACE(static_cast<int>(role));
        const std::optional<int> expected = role == GetParam().target ? std::optional<int>(255 - 100) : std::nullopt;
        EXPECT_EQ(LayeredAlpha(windows[static_cast<int>(role)]), expected);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Paths, TrayReleaseTargetTest, testing::Values(
    ReleaseCase{"NoForegroundBeforeTheTaskbar", {Seen::kWorkedIn, Seen::kNone, Seen::kTaskbar}, Seen::kWorkedIn},
    ReleaseCase{"NoForegroundInsideTheArea",
                {Seen::kWorkedIn, Seen::kTaskbar, Seen::kNone, Seen::kOverflow11}, Seen::kWorkedIn},
    ReleaseCase{"FlyoutBeforeTheOverflow",
                {Seen::kWorkedIn, Seen::kTaskbar, Seen::kPopup11, Seen::kOverflow11}, Seen::kWorkedIn},
    ReleaseCase{"ShellFlyout", {Seen::kWorkedIn, Seen::kTaskbar, Seen::kFlyout11}, Seen::kWorkedIn},
    // A release with no press before it, as from the keyboard: the window
    // before is the shell's, which keeps its look.
    ReleaseCase{"ReleaseRightAfterTheTaskbar", {Seen::kTaskbar, Seen::kWorkedIn}, std::nullopt},
    ReleaseCase{"ReleaseRightAfterAFlyout", {Seen::kPopup11, Seen::kWorkedIn}, std::nullopt},
    ReleaseCase{"OwnWindow", {Seen::kOwnWindow, Seen::kTaskbar}, Seen::kOwnWindow},
    ReleaseCase{"Desktop", {Seen::kDesktop, Seen::kTaskbar}, Seen::kDesktop}),
    [](const testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });
// clang-format on

// A window that draws itself with per-pixel alpha keeps drawing after the
// click, with its style as it was.
TEST_F(TrayIconTest, WindowDrawnWithPerPixelAlphaStaysDrawable) {
    PerPixelAlphaWindow a(100);
    ASSERT_NE(a.Handle(), nullptr);
    const DWORD before = static_cast<DWORD>(GetWindowLongA(a.Handle(), GWL_EXSTYLE));
    ASSERT_TRUE(WorkInThenTurnToTheTaskbar(a.Handle()));

    tray_->Click(WM_LBUTTONDOWN, WM_LBUTTONUP);

    EXPECT_EQ(PreviousForeground, a.Handle()) << "the click went elsewhere; nothing was shown";
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(a.Handle(), GWL_EXSTYLE)), before);
    EXPECT_TRUE(a.Draw()) << "UpdateLayeredWindow fails with " << GetLastError();
}

TEST_F(TrayIconTest, ReleaseWithoutATickSincePressStillHitsTheWindowWorkedIn) {
    StopWatchTimer();
    const UniqueHwnd before = CreateTestWindow("work", 40);
    const UniqueHwnd a = CreateTestWindow("work", 400);
    ASSERT_TRUE(Activate(before.get()));
    Form1->WatchTimerTick(nullptr);
    ASSERT_TRUE(Activate(a.get()));
    Form1->WatchTimerTick(nullptr);
    ASSERT_EQ(CurrentForeground, a.get());

    // The press moves the foreground to the taskbar, and no tick follows.
    ASSERT_TRUE(tray_->TakeForeground());
    tray_->Click(WM_LBUTTONDOWN, WM_LBUTTONUP);

    EXPECT_TRUE(LayeredAlpha(a.get()).has_value());
    EXPECT_EQ(LayeredAlpha(before.get()), std::nullopt) << "the window before the one worked in was changed";
}

TEST_F(TrayIconTest, SecondClickInARowHitsTheSameWindowAgain) {
    SetPosition(30);
    const UniqueHwnd a = CreateTestWindow("work", 100);
    ASSERT_TRUE(WorkInThenTurnToTheTaskbar(a.get()));
    tray_->Click(WM_LBUTTONDOWN, WM_LBUTTONUP);
    ASSERT_EQ(LayeredAlpha(a.get()), 255 - 30);

    // The taskbar keeps the foreground between the two clicks.
    SetPosition(120);
    LetFocusEventsArrive();
    tray_->Click(WM_LBUTTONDOWN, WM_LBUTTONUP);

    EXPECT_EQ(LayeredAlpha(a.get()), 255 - 120);
    EXPECT_EQ(LayeredAlpha(tray_->Handle()), std::nullopt);
}

TEST_F(TrayIconTest, ClickBeforeASecondForegroundWasSeenChangesNoWindow) {
    StopWatchTimer();
    const UniqueHwnd a = CreateTestWindow("work", 100);
    // The taskbar is the foreground window at the first tick.
    ASSERT_TRUE(tray_->TakeForeground());
    Form1->WatchTimerTick(nullptr);
    tray_->Click(WM_LBUTTONDOWN, WM_LBUTTONUP);

    EXPECT_EQ(PreviousForeground, nullptr);
    for (HWND window : {a.get(), tray_->Handle(), Main()}) {
        EXPECT_EQ(LayeredAlpha(window), std::nullopt);
    }
}

// Presses, moves and double clicks do nothing: no alpha, no menu.
class TrayIgnoredNotificationTest : public TrayTest, public testing::WithParamInterface<UINT> {};

TEST_P(TrayIgnoredNotificationTest, DoesNothing) {
    const UniqueHwnd a = CreateTestWindow("work", 100);
    ASSERT_TRUE(WorkInThenTurnToTheTaskbar(a.get()));

    bool menuOpened = false;
    ModalDriver watch([&menuOpened] {
        if (OpenMenuWindow()) menuOpened = true;
        return menuOpened && DismissMenu();
    });
    tray_->Notify(GetParam());
    PumpMessages();

    EXPECT_FALSE(menuOpened);
    EXPECT_EQ(LayeredAlpha(a.get()), std::nullopt);
    EXPECT_FALSE(IsWindowVisible(Main()));
}

INSTANTIATE_TEST_SUITE_P(Messages, TrayIgnoredNotificationTest,
                         testing::Values(WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                                         WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK),
                         [](const testing::TestParamInfo<UINT>& info) {
                             switch (info.param) {
                             case WM_MOUSEMOVE: return "MouseMove";
                             case WM_LBUTTONDOWN: return "LeftDown";
                             case WM_LBUTTONDBLCLK: return "LeftDoubleClick";
                             case WM_RBUTTONDOWN: return "RightDown";
                             case WM_RBUTTONDBLCLK: return "RightDoubleClick";
                             case WM_MBUTTONDOWN: return "MiddleDown";
                             case WM_MBUTTONUP: return "MiddleUp";
                             default: return "MiddleDoubleClick";
                             }
                         });

// Stands in for the close event and records what the tray had seen by then.
struct CloseProbe {
    ShellTrayDouble* tray = nullptr;
    int calls = 0;
    // -1 tells an event that never ran from one that ran before any removal, which would give 0.
    int deletesSeen = -1;
    void OnClose(MainWindow*, bool&) {
        ++calls;
        deletesSeen = tray->Count(NIM_DELETE);
    }
};

// WM_CLOSE from the queue, WM_CLOSE sent directly, and the system menu's Close, which
// DefWindowProc turns into WM_CLOSE.
enum class CloseSource { PostedClose, SentClose, CloseCommand };

class TrayCloseRemovesIconTest : public TrayTest, public testing::WithParamInterface<CloseSource> {};

TEST_P(TrayCloseRemovesIconTest, IconLeavesBeforeTheCloseEventRuns) {
    CloseProbe probe{tray_.get()};
    BindEvent<&CloseProbe::OnClose>(form_->OnClose, &probe);
    const TrayCall registered = *tray_->Registration();

    switch (GetParam()) {
    case CloseSource::PostedClose: PostMessageA(Main(), WM_CLOSE, 0, 0); break;
    case CloseSource::SentClose: SendMessageA(Main(), WM_CLOSE, 0, 0); break;
    case CloseSource::CloseCommand: SendMessageA(Main(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
    }
    PumpMessages();

    ASSERT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.deletesSeen, 1) << "the icon must be gone before the level is saved";
    const TrayCall& removal = tray_->Calls().back();
    EXPECT_EQ(removal.command, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(removal.owner, registered.owner);
    EXPECT_EQ(removal.id, registered.id);
    EXPECT_EQ(removal.flags, 0u);

    // Neither a second close nor the destruction asks the shell again.
    SendMessageA(Main(), WM_CLOSE, 0, 0);
    form_.reset();
    EXPECT_EQ(tray_->Count(NIM_DELETE), 1);
}

INSTANTIATE_TEST_SUITE_P(Sources, TrayCloseRemovesIconTest,
                         testing::Values(CloseSource::PostedClose, CloseSource::SentClose, CloseSource::CloseCommand),
                         [](const testing::TestParamInfo<CloseSource>& info) {
                             switch (info.param) {
                             case CloseSource::PostedClose: return "PostedClose";
                             case CloseSource::SentClose: return "SentClose";
                             default: return "CloseCommand";
                             }
                         });

// No WM_CLOSE comes first here, so destroying the form must by itself remove the icon. The
// registration is copied, since the removal grows the vector.
TEST_F(TrayIconTest, DestructionRemovesAnIconStillRegistered) {
    const TrayCall registered = *tray_->Registration();
    form_.reset();
    ASSERT_EQ(tray_->Count(NIM_DELETE), 1);
    EXPECT_EQ(tray_->Calls().back().command, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(tray_->Calls().back().owner, registered.owner);
    EXPECT_EQ(tray_->Calls().back().id, registered.id);
}

TEST_F(TrayIconTest, OnceTheProgramIsEndingEveryUpdateIsARemoval) {
    AppTerminated = true;
    Form1->TrayIcon1->SetTooltip(L"another tooltip");
    ASSERT_EQ(tray_->Calls().size(), 3u);
    EXPECT_EQ(tray_->Calls().back().command, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(tray_->Calls().back().flags, 0u);
}

TEST(TrayIconWithoutImageTest, IsNeverRegistered) {
    ShellTrayDouble tray;
    MainWindow window(L"no icon", nullptr, 322, 176);
    TrayIcon icon(window, nullptr);
    icon.SetTooltip(L"tooltip");
    SendMessageA(window.Handle(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    SendMessageA(window.Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(tray.Calls().empty());
}

// An icon built with a short retry interval under a window of its own, with
// a stand-in for the shell that refuses it at first.
class TrayAddRetryTest : public testing::Test {
protected:
    static constexpr UINT kInterval = 20;

    void Start() {
        icon_ =
            std::make_unique<TrayIcon>(window_, LoadIconA(GetModuleHandleA(nullptr), "ZFORM1_TRAYICON1"), kInterval);
        icon_->SetTooltip(L"Vitrell v1.0");
    }
    bool Taken() const { return !tray_.Calls().empty() && tray_.Calls().back().taken; }
    // Whether no call reaches the shell for a while, many intervals long.
    bool Quiet() {
        const std::size_t before = tray_.Calls().size();
        LetFocusEventsArrive();
        return tray_.Calls().size() == before;
    }

    ShellTrayDouble tray_;
    MainWindow window_{L"retry", nullptr, 322, 176};
    std::unique_ptr<TrayIcon> icon_;
};

struct RefusalCase {
    const char* name;
    int refusals;
    bool keepingTheIcon;  // the shell took it after its time-out, and refuses a second add
};

class TrayRefusedAddTest : public TrayAddRetryTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(TrayRefusedAddTest, IsTriedAgainUntilTheShellHoldsTheIconThenModifiesGoAsBefore) {
    tray_.RefuseAdds(GetParam().refusals, GetParam().keepingTheIcon);
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Taken(); })) << "the icon never came";
    EXPECT_EQ(tray_.Calls().back().tip, "Vitrell v1.0") << "the tooltip comes with the icon";
    EXPECT_TRUE(Quiet()) << "the retry goes on once the shell holds the icon";

    icon_->SetTooltip(L"another tooltip");
    EXPECT_EQ(tray_.Calls().back().command, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(tray_.Calls().back().tip, "another tooltip");
    EXPECT_TRUE(tray_.Calls().back().taken);
}

INSTANTIATE_TEST_SUITE_P(Shells, TrayRefusedAddTest,
                         testing::Values(RefusalCase{"NotReadyTwice", 2, false},
                                         RefusalCase{"TookItAfterItsTimeOut", 1, true}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(TrayAddRetryTest, NewShellThatRefusesTheIconGetsItAgainLater) {
    Start();
    ASSERT_TRUE(Taken());
    tray_.Restart();
    tray_.RefuseAdds(1);
    const std::size_t before = tray_.Calls().size();
    SendMessageA(window_.Handle(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    EXPECT_EQ(tray_.Calls().size(), before + 1) << "offered at once";
    EXPECT_TRUE(PumpUntil([this] { return Taken(); }));
}

enum class RetryEnd { Close, Destruction, ProgramEnding };

class TrayRetryEndTest : public TrayAddRetryTest, public testing::WithParamInterface<RetryEnd> {};

TEST_P(TrayRetryEndTest, NoRetryRunsOnceTheIconIsRemoved) {
    tray_.RefuseAdds(1000);
    Start();
    ASSERT_TRUE(PumpUntil([this] { return tray_.Count(NIM_ADD) >= 3; })) << "no retry";
    switch (GetParam()) {
    case RetryEnd::Close: SendMessageA(window_.Handle(), WM_CLOSE, 0, 0); break;
    case RetryEnd::Destruction: icon_.reset(); break;
    case RetryEnd::ProgramEnding: AppTerminated = true; break;
    }
    EXPECT_TRUE(Quiet()) << "the shell is still asked";
}

INSTANTIATE_TEST_SUITE_P(Ends, TrayRetryEndTest,
                         testing::Values(RetryEnd::Close, RetryEnd::Destruction, RetryEnd::ProgramEnding),
                         [](const testing::TestParamInfo<RetryEnd>& info) {
                             switch (info.param) {
                             case RetryEnd::Close: return "Close";
                             case RetryEnd::Destruction: return "Destruction";
                             default: return "ProgramEnding";
                             }
                         });

TEST_F(TrayIconTest, TooltipIsCutAtSixtyThreeCharacters) {
    const std::wstring longTip = L"Ж" + std::wstring(79, L'x');
    Form1->TrayIcon1->SetTooltip(longTip.c_str());
    EXPECT_EQ(tray_->Calls().back().command, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(tray_->Calls().back().tip, Utf8(longTip.substr(0, 63)));
}

TEST_F(TrayIconTest, RestartedShellGetsTheIconAgainWithTheCurrentTooltip) {
    const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    Form1->TrayIcon1->SetTooltip(L"current tooltip");
    const std::size_t before = tray_->Calls().size();

    tray_->Restart();
    PostMessageA(HWND_BROADCAST, taskbarCreated, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return tray_->Calls().size() > before; }));

    ASSERT_EQ(tray_->Calls().size(), before + 1);
    const TrayCall& again = tray_->Calls().back();
    EXPECT_EQ(again.command, static_cast<DWORD>(NIM_ADD));
    ExpectRegistration(again, Main(), tray_->Calls()[0].id, "current tooltip");

    // The icon answers at its old identifier.
    const UniqueHwnd a = CreateTestWindow("work", 100);
    ASSERT_TRUE(WorkInThenTurnToTheTaskbar(a.get()));
    tray_->Click(WM_LBUTTONDOWN, WM_LBUTTONUP);
    EXPECT_TRUE(LayeredAlpha(a.get()).has_value());
}

TEST_F(TrayIconTest, RestartedShellGetsNoIconAfterTheClose) {
    SendMessageA(Main(), WM_CLOSE, 0, 0);
    const std::size_t before = tray_->Calls().size();
    SendMessageA(Main(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    PumpMessages();
    EXPECT_EQ(tray_->Calls().size(), before);
}
// The message filters that user32 may or may not have, and what they were
// asked. The fakes are plain functions, so they report here.
struct FilterCase {
    const char* name;
    bool hasEx;
    bool hasOld;
    int exCalls;
    int oldCalls;
};

struct FilterCalls {
    int ex = 0;
    HWND exWindow = nullptr;
    UINT exMessage = 0;
    DWORD exAction = 0;
    void* exInfo = nullptr;
    int old = 0;
    UINT oldMessage = 0;
    DWORD oldFlag = 0;
    int lookupsElsewhere = 0;
};
FilterCalls g_filters;
const FilterCase* g_user32 = nullptr;

BOOL WINAPI FakeFilterEx(HWND window, UINT message, DWORD action, void* info) {
    ++g_filters.ex;
    g_filters.exWindow = window;
    g_filters.exMessage = message;
    g_filters.exAction = action;
    g_filters.exInfo = info;
    return TRUE;
}

BOOL WINAPI FakeFilter(UINT message, DWORD flag) {
    ++g_filters.old;
    g_filters.oldMessage = message;
    g_filters.oldFlag = flag;
    return TRUE;
}

FARPROC WINAPI FakeLookUp(HMODULE module, LPCSTR name) {
    const bool filter =
        lstrcmpA(name, "ChangeWindowMessageFilterEx") == 0 || lstrcmpA(name, "ChangeWindowMessageFilter") == 0;
    // The program's other look-ups are answered as the system answers them.
    if (!filter) return GetProcAddress(module, name);
    if (module != GetModuleHandleA("user32.dll")) {
        ++g_filters.lookupsElsewhere;
        return nullptr;
    }
    if (g_user32->hasEx && lstrcmpA(name, "ChangeWindowMessageFilterEx") == 0) {
        return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&FakeFilterEx));
    }
    if (g_user32->hasOld && lstrcmpA(name, "ChangeWindowMessageFilter") == 0) {
        return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&FakeFilter));
    }
    return nullptr;
}

// The program built on a user32 with the filters of the case.
class TrayTaskbarCreatedFilterTest : public TrayTest, public testing::WithParamInterface<FilterCase> {
protected:
    void SetUp() override {
        g_filters = {};
        g_user32 = &GetParam();
        TrayTest::SetUp();
    }

    // From before SetUp until after TearDown.
    ScopedSeam<ProcedureLookup> lookUp_{LookUpProcedure, &FakeLookUp};
};

// Elevated, the program hears a restarted shell only through the filter.
TEST_P(TrayTaskbarCreatedFilterTest, LetsTheRestartedShellsMessageThroughWhereUser32Can) {
    const FilterCase& c = GetParam();
    const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");

    EXPECT_EQ(g_filters.ex, c.exCalls);
    if (c.exCalls) {
        EXPECT_EQ(g_filters.exWindow, Main());
        EXPECT_EQ(g_filters.exMessage, taskbarCreated);
        EXPECT_EQ(g_filters.exAction, 1u);  // MSGFLT_ALLOW
        EXPECT_EQ(g_filters.exInfo, nullptr);
    }
    EXPECT_EQ(g_filters.old, c.oldCalls);
    if (c.oldCalls) {
        EXPECT_EQ(g_filters.oldMessage, taskbarCreated);
        EXPECT_EQ(g_filters.oldFlag, static_cast<DWORD>(MSGFLT_ADD));
    }
    EXPECT_EQ(g_filters.lookupsElsewhere, 0);

    // With or without a filter, the icon is there and comes back.
    EXPECT_EQ(tray_->Count(NIM_ADD), 1);
    tray_->Restart();
    SendMessageA(Main(), taskbarCreated, 0, 0);
    EXPECT_EQ(tray_->Count(NIM_ADD), 2);
}

// One case to a line, as a table: the formatter would fill each line with as
// many cases as fit.
// clang-format off
INSTANTIATE_TEST_SUITE_P(User32, TrayTaskbarCreatedFilterTest,
                         testing::Values(FilterCase{"ExOnly", true, false, 1, 0},
                                         FilterCase{"OldOnly", false, true, 0, 1},
                                         FilterCase{"Both", true, true, 1, 0},
                                         FilterCase{"Neither", false, false, 0, 0}),
                         [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });
// clang-format on
}  // namespace
