#pragma once
// Acting inside the modal loops (menus, dialogs) that the program's handlers
// start, from a thread timer of the test.
#include <windows.h>

#include <functional>

// The open pop-up menu of this thread, or null.
HWND OpenMenuWindow();
// The open dialog of this thread (class "#32770"), or null.
HWND OpenDialogWindow();

// Chooses an item of the open menu by its access letter, as typing it does.
bool ChooseMenuItem(wchar_t accessLetter);
// Closes the open menu with Esc.
bool DismissMenu();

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
