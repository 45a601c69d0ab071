#pragma once
// An icon in the notification area, registered under the owner window, whose
// mouse notifications it picks out of the owner's message stream. A shell
// that starts again gets the icon again, even when the program runs elevated.
#include <windows.h>

#include "window/Component.h"
#include "window/Event.h"
#include "window/Handles.h"
#include "window/Window.h"

class TrayIcon : public MessageWatcher {
public:
    // Sender and the mouse message the shell reports for the icon.
    using MouseEvent = Event<TrayIcon*, UINT>;

    static constexpr UINT kCallbackMessage = 0xB008;
    // A shell that refuses the icon is offered it again this often, until it
    // takes it: a shell that is starting answers within 4 s.
    static constexpr UINT kRetryIntervalMs = 4000;

    // Takes ownership of `icon`. The icon is registered at once.
    TrayIcon(Window& owner, HICON icon, UINT retryIntervalMs = kRetryIntervalMs);
    ~TrayIcon() override;

    void SetActive(bool active);
    bool Active() const { return active_; }
    // At most 63 characters reach the shell; the rest is cut.
    void SetTooltip(const wchar_t* text);

    MouseEvent OnMouse;

private:
    bool WatchMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Offers the icon to the shell; `again` for a retry. Until the shell has
    // taken it, a retry is due.
    void Add(bool again);
    // Whether the shell took the call.
    bool Notify(DWORD command);
    // Other timers of the owner window use small numbers or their own
    // addresses; this object's address is none of them.
    UINT_PTR RetryTimerId() const { return reinterpret_cast<UINT_PTR>(this); }
    void StopRetrying();

    Window& owner_;
    UniqueIcon icon_;
    static constexpr int kTooltipSize = 64;
    wchar_t tooltip_[kTooltipSize] = {};
    bool active_ = false;
    // The shell holds the icon: later changes go to it as modifies.
    bool taken_ = false;
    // Broadcast by a shell that has just started, with an empty tray.
    UINT taskbarCreated_ = 0;
    UINT retryInterval_;
    static constexpr UINT kIconId = 1;
};
