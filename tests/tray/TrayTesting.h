#pragma once
// Helpers for the tray's in-process tests: the program built with a stand-in
// for the shell's tray, windows the user "works in", and acting inside the
// modal loops (menu, about box) that the program's handlers start.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tray/ShellTrayDouble.h"
#include "window/Handles.h"
#include "window/MainWindow.h"

// A plain visible top-level window of the test, such as another program's.
class WorkWindow {
public:
    explicit WorkWindow(int left);
    HWND Handle() const { return window_.get(); }
    // Makes it the foreground window, as the user's click into it does.
    bool Activate() const;

private:
    UniqueHwnd window_;
};

// The constant alpha of a layered window, or nothing when it is not layered.
std::optional<int> LayeredAlpha(HWND window);

// Pumps for a moment, so that the X server's late focus events for earlier
// activations have been handled.
void LetFocusEventsArrive();

// The open pop-up menu of this thread, or null.
HWND OpenMenuWindow();
// The open dialog of this thread (class "#32770"), or null.
HWND OpenDialogWindow();

// Runs `step` from a thread timer, inside whatever modal loop the test has
// started, until it returns true. A menu or dialog still open when it gives
// up is closed, so that a failing test ends instead of hanging.
class ModalDriver {
public:
    explicit ModalDriver(std::function<bool()> step);
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;
    bool Done() const { return done_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void Step();

    std::function<bool()> step_;
    UINT_PTR timer_ = 0;
    int ticks_ = 0;
    bool done_ = false;
};

// Chooses an item of the open menu by its access letter, as typing it does.
bool ChooseMenuItem(wchar_t accessLetter);
// Closes the open menu with Esc.
bool DismissMenu();

// The real program built in-process, with its icon going to a stand-in for
// the shell's tray and its settings file in a directory of the test's own.
class TrayTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND Main() const { return form_->Handle(); }
    RECT MainRect() const;
    // Stops the watch timer: the test then runs each tracker step itself.
    void StopWatchTimer();
    // Pumps until the tracker has recorded `window` as the foreground.
    bool TrackedAsForeground(HWND window);
    // A right click on the icon, with `during` run inside the open menu until
    // it returns true (it ends by choosing an item or dismissing the menu).
    // Returns when the menu has closed and the chosen command has run.
    bool RightClickWithMenu(const std::function<bool()>& during);

    std::unique_ptr<ShellTrayDouble> tray_;
    std::unique_ptr<MainWindow> form_;
    std::string settingsDir_;
    std::string settingsPath_;
};

bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& out, const RECT& r);
