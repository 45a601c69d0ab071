/*
 * Turns the owner window's WM_TIMER messages into ticks, as one of its watchers for the object's
 * whole life.
 */
#include "window/Timer.h"

Timer::Timer(Window& owner, UINT intervalMs) : owner_(owner), interval_(intervalMs) {
    owner_.AddWatcher(*this);
}

Timer::~Timer() {
    SetEnabled(false);
    owner_.RemoveWatcher(*this);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        SetTimer(owner_.Handle(), Id(), interval_, nullptr);
    } else {
        KillTimer(owner_.Handle(), Id());
    }
}

bool Timer::WatchMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // KillTimer leaves a WM_TIMER already queued; enabled_ keeps it from ticking late.
    if (message != WM_TIMER || wParam != Id() || !enabled_) return false;
    OnTick(this);
    result = 0;
    return true;
}
