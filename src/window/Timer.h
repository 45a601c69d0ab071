#pragma once
// A timer that ticks on the GUI thread: a system timer of the owner window,
// whose WM_TIMER messages it picks out of the owner's message stream.
#include <windows.h>

#include "window/Component.h"
#include "window/Event.h"
#include "window/Window.h"

class Timer : public MessageWatcher {
public:
    using TickEvent = Event<Timer*>;

    Timer(Window& owner, UINT intervalMs);
    ~Timer() override;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    TickEvent OnTick;

private:
    bool WatchMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Other timers of the owner window use small numbers; the object's own
    // address cannot be one of them.
    UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }

    Window& owner_;
    UINT interval_;
    bool enabled_ = false;
};
