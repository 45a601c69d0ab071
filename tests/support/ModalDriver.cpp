/*
 * Finds this thread's open menu or dialog, posts keys to it, and runs a test's step from a timer
 * while a modal loop is dispatching messages. Each driver is registered under its timer id, by
 * which the static Tick finds it again.
 */
#include "support/ModalDriver.h"

#include <map>

#include "support/WindowTesting.h"

namespace {
HWND ShownWindowOfThisThread(const char* className) {
    return FindWindowWhere(WindowSet::OfThisThread(),
                           [className](HWND window) { return IsClass(window, className) && IsWindowVisible(window); });
}

std::map<UINT_PTR, ModalDriver*>& Drivers() {
    static std::map<UINT_PTR, ModalDriver*> drivers;
    return drivers;
}
}  // namespace

HWND OpenMenuWindow() {
    return ShownWindowOfThisThread("#32768");
}

HWND OpenDialogWindow() {
    return ShownWindowOfThisThread("#32770");
}

bool ChooseMenuItem(wchar_t accessLetter) {
    HWND menu = OpenMenuWindow();
    return menu && PostMessageW(menu, WM_CHAR, accessLetter, 0);
}

bool DismissMenu() {
    HWND menu = OpenMenuWindow();
    return menu && PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
}

ModalDriver::ModalDriver(std::function<bool()> step) : step_(std::move(step)) {
    // Without a window, SetTimer picks the id itself and returns it; that id is all Tick receives
    // to tell drivers apart.
    timer_ = SetTimer(nullptr, 0, 20, &ModalDriver::Tick);
    Drivers()[timer_] = this;
}

ModalDriver::~ModalDriver() {
    if (timer_) KillTimer(nullptr, timer_);
    Drivers().erase(timer_);
}

void CALLBACK ModalDriver::Tick(HWND, UINT, UINT_PTR id, DWORD) {
    auto it = Drivers().find(id);
    if (it != Drivers().end()) it->second->Step();
}

// A step that keeps returning false is given up on the 250th tick, after about 250 * 20 ms = 5 s,
// and Done() then stays false.
void ModalDriver::Step() {
    if (done_) return;
    if (step_()) {
        done_ = true;
    } else if (++ticks_ < 250) {
        return;
    } else {
        // Given up: close what is open, so that the test goes on to fail.
        EndMenu();
        if (HWND dialog = OpenDialogWindow()) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
    KillTimer(nullptr, timer_);
    Drivers().erase(timer_);
    timer_ = 0;
}
