#include "window/Menu.h"

#include "base/Capacity.h"
#include "base/OffScreen.h"

namespace {
// The seam starts at a function of the program's own, as LookUpProcedure's
// does (window/SystemFunction.cpp says why).
int WINAPI SystemMetric(int index) {
    return GetSystemMetrics(index);
}
}  // namespace

constinit SystemMetricQuery QuerySystemMetric = &SystemMetric;

Menu::Menu(MenuOwner& owner, bool menuBar) : owner_(owner), menu_(menuBar ? ::CreateMenu() : ::CreatePopupMenu()) {}

void Menu::AddItem(const wchar_t* caption) {
    RequireRoom(count_ < kMaxItems);
    const WORD id = owner_.NextCommandId();
    const bool separator = caption[0] == L'-' && caption[1] == L'\0';
    if (separator) {
        AppendMenuW(menu_.get(), MF_SEPARATOR | MF_DISABLED, id, nullptr);
    } else {
        AppendMenuW(menu_.get(), MF_STRING, id, caption);
    }
    ids_[count_++] = id;
}

void Menu::SetDefaultItem(int index) {
    SetMenuDefaultItem(menu_.get(), static_cast<UINT>(index), TRUE);
}

void Menu::Popup(int x, int y) {
    const HWND owner = owner_.window;
    RECT bounds;
    GetWindowRect(owner, &bounds);
    const bool wasHidden = !IsWindowVisible(owner);
    const int parkingTop = OffScreenTop(QuerySystemMetric(SM_YVIRTUALSCREEN), QuerySystemMetric(SM_CYVIRTUALSCREEN));
    const LONG ownStyle = GetWindowLongW(owner, GWL_EXSTYLE);
    if (wasHidden) {
        // Shown only to hold the foreground: as a tool window it gets no
        // taskbar button and no place in Alt+Tab meanwhile.
        SetWindowLongW(owner, GWL_EXSTYLE, ownStyle | WS_EX_TOOLWINDOW);
        SetWindowPos(owner, nullptr, bounds.left, parkingTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(owner, SW_SHOW);
    }
    SetForegroundWindow(owner);
    TrackPopupMenu(menu_.get(), 0, x, y, 0, owner, nullptr);
    // The documented step after a notification icon's menu: without it the
    // next menu can close as soon as it opens.
    PostMessageA(owner, WM_NULL, 0, 0);

    // Put back only what this call moved, and only if nothing has moved the
    // window meanwhile.
    RECT now;
    GetWindowRect(owner, &now);
    if (now.top == parkingTop) {
        if (wasHidden) ShowWindow(owner, SW_HIDE);
        SetWindowPos(owner, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Its own kind again, so that it is shown with its button later; only
    // that bit, as a release on the icon meanwhile may have made it layered.
    if (wasHidden) {
        const LONG styleNow = GetWindowLongW(owner, GWL_EXSTYLE);
        SetWindowLongW(owner, GWL_EXSTYLE, (styleNow & ~WS_EX_TOOLWINDOW) | (ownStyle & WS_EX_TOOLWINDOW));
    }
}

bool Menu::HandleCommand(WORD commandId) {
    for (int i = 0; i < count_; ++i) {
        if (ids_[i] == commandId) {
            OnItem(this, i);
            return true;
        }
    }
    return false;
}
