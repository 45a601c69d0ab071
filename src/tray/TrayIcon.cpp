#include "TrayIcon.h"

#include <shellapi.h>

#include <cstring>

#include "app/MessageLoop.h"

// The first version of the structure: no later fields, no newer behaviour.
static_assert(NOTIFYICONDATAA_V1_SIZE == 88);

TrayIcon::TrayIcon(Window& owner, HICON icon)
    : owner_(owner), icon_(icon), taskbarCreated_(RegisterWindowMessageA("TaskbarCreated")) {
    owner_.AddWatcher(*this);
    SetActive(true);
}

TrayIcon::~TrayIcon() {
    SetActive(false);
    owner_.RemoveWatcher(*this);
}

void TrayIcon::SetActive(bool active) {
    if (active == active_) return;
    if (active && !icon_) return;  // nothing to show: never registered
    active_ = active;
    Notify(active ? NIM_ADD : NIM_DELETE);
}

void TrayIcon::SetTooltip(const char* text) {
    if (std::strncmp(tooltip_, text, sizeof tooltip_ - 1) == 0) return;
    std::strncpy(tooltip_, text, sizeof tooltip_ - 1);
    tooltip_[sizeof tooltip_ - 1] = '\0';
    if (active_) Notify(NIM_MODIFY);
}

void TrayIcon::Notify(DWORD command) {
    // Once the program is ending, an icon may only leave the tray.
    if (AppTerminated) command = NIM_DELETE;
    NOTIFYICONDATAA data{};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = owner_.Handle();
    data.uID = kIconId;
    if (command != NIM_DELETE) {
        data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        data.uCallbackMessage = kCallbackMessage;
        data.hIcon = icon_.get();
        std::memcpy(data.szTip, tooltip_, sizeof tooltip_);
    }
    Shell_NotifyIconA(command, &data);
}

bool TrayIcon::WatchMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_CLOSE) {
        // The icon leaves with the first close request; the close goes on.
        SetActive(false);
        return false;
    }
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        // The old shell took our icon with it; the user's only way in is back.
        if (active_) Notify(NIM_ADD);
        return false;
    }
    if (message != kCallbackMessage || wParam != kIconId) return false;
    OnMouse(this, LOWORD(lParam));
    result = 0;
    return true;
}
