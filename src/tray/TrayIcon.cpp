#include "tray/TrayIcon.h"

#include <shellapi.h>

#include "window/MessageLoop.h"
#include "window/SystemFunction.h"

// The first version of the structure: no later fields, no newer behaviour.
// Its wide form carries the tooltip as UTF-16, whatever the code page.
static_assert(NOTIFYICONDATAW_V1_SIZE == 152);

namespace {
// Windows 7 and later, and Vista's process-wide form; neither is imported,
// so that older systems still start.
using MessageFilterEx = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
using MessageFilter = BOOL(WINAPI*)(UINT, DWORD);
constexpr DWORD kFilterAllow = 1;  // MSGFLT_ALLOW, declared for Windows 7 only

// An elevated process gets a message from the unelevated shell only if it
// lets that message through.
void LetThroughFromTheShell(HWND window, UINT message) {
    if (const auto filterEx = SystemFunction<MessageFilterEx>("user32.dll", "ChangeWindowMessageFilterEx")) {
        filterEx(window, message, kFilterAllow, nullptr);
    } else if (const auto filter = SystemFunction<MessageFilter>("user32.dll", "ChangeWindowMessageFilter")) {
        filter(message, MSGFLT_ADD);
    }
}
}  // namespace

TrayIcon::TrayIcon(Window& owner, HICON icon)
    : owner_(owner), icon_(icon), taskbarCreated_(RegisterWindowMessageA("TaskbarCreated")) {
    owner_.AddWatcher(*this);
    if (taskbarCreated_ != 0) LetThroughFromTheShell(owner_.Handle(), taskbarCreated_);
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

void TrayIcon::SetTooltip(const wchar_t* text) {
    // Only what reaches the shell counts: the first 63 characters.
    wchar_t cut[kTooltipSize] = {};
    for (int i = 0; i < kTooltipSize - 1 && text[i] != L'\0'; ++i) cut[i] = text[i];
    bool same = true;
    for (int i = 0; i < kTooltipSize; ++i) same = same && cut[i] == tooltip_[i];
    if (same) return;
    for (int i = 0; i < kTooltipSize; ++i) tooltip_[i] = cut[i];
    if (active_) Notify(NIM_MODIFY);
}

void TrayIcon::Notify(DWORD command) {
    // Once the program is ending, an icon may only leave the tray.
    if (AppTerminated) command = NIM_DELETE;
    NOTIFYICONDATAW data{};
    data.cbSize = NOTIFYICONDATAW_V1_SIZE;
    data.hWnd = owner_.Handle();
    data.uID = kIconId;
    if (command != NIM_DELETE) {
        data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        data.uCallbackMessage = kCallbackMessage;
        data.hIcon = icon_.get();
        for (int i = 0; i < kTooltipSize; ++i) data.szTip[i] = tooltip_[i];
    }
    Shell_NotifyIconW(command, &data);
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
