#pragma once
// The real program built in-process, with its icon going to a stand-in for
// the shell's tray and its settings file in a directory of the test's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/FormFixture.h"
#include "support/ShellTrayDouble.h"

// Its suites are named Tray...Test, which gives their cases the label
// wine-tray (tests/CMakeLists.txt).
class TrayTest : public FormFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    RECT MainRect() const;
    // Stops the watch timer: the test then runs each tracker step itself.
    void StopWatchTimer();
    // Pumps until the tracker has recorded `window` as the foreground.
    bool TrackedAsForeground(HWND window);
    // The user works in `window`, then presses the icon, which gives the
    // foreground to the taskbar; the tracker has seen both.
    testing::AssertionResult WorkInThenTurnToTheTaskbar(HWND window);
    // A right click on the icon, with `during` run inside the open menu until
    // it returns true (it ends by choosing an item or dismissing the menu).
    // Returns when the menu has closed and the chosen command has run.
    bool RightClickWithMenu(const std::function<bool()>& during);

    std::unique_ptr<ShellTrayDouble> tray_;
};
