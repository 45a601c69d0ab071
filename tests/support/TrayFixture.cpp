#include "support/TrayFixture.h"

#include "app/Form1.h"
#include "support/ModalDriver.h"
#include "support/WindowTesting.h"
#include "transparency/ForegroundTracker.h"
#include "window/Timer.h"

void TrayTest::SetUp() {
    tray_ = std::make_unique<ShellTrayDouble>();
    ASSERT_NE(tray_->Handle(), nullptr);
    FormFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is asked for here.
    if (HasFatalFailure()) return;
    ASSERT_NE(tray_->Registration(), nullptr) << "the icon did not reach the stand-in for the tray";
}

void TrayTest::TearDown() {
    form_.reset();
    tray_.reset();
}

RECT TrayTest::MainRect() const {
    RECT r{};
    GetWindowRect(Main(), &r);
    return r;
}

void TrayTest::StopWatchTimer() {
    Form1->WatchTimer->SetEnabled(false);
}

bool TrayTest::TrackedAsForeground(HWND window) {
    return PumpUntil([window] { return CurrentForeground == window; });
}

// Each step waits for the tracker, which would otherwise miss a window that held the foreground
// only between two ticks.
testing::AssertionResult TrayTest::WorkInThenTurnToTheTaskbar(HWND window) {
    if (!Activate(window)) return testing::AssertionFailure() << "the window worked in took no foreground";
    if (!TrackedAsForeground(window)) return testing::AssertionFailure() << "the window worked in was not tracked";
    if (!tray_->TakeForeground()) return testing::AssertionFailure() << "the taskbar took no foreground";
    if (!TrackedAsForeground(tray_->Handle())) return testing::AssertionFailure() << "the taskbar was not tracked";
    return testing::AssertionSuccess();
}

bool TrayTest::RightClickWithMenu(const std::function<bool()>& during) {
    // Made before the click, whose handler may run the menu's modal loop before Click returns.
    ModalDriver driver([&during] { return OpenMenuWindow() && during(); });
    tray_->Click(WM_RBUTTONDOWN, WM_RBUTTONUP);
    PumpMessages();
    return driver.Done();
}
