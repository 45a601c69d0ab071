#include "tray/TrayIcon.h"

#include <shellapi.h>

#include <algorithm>
#include <iterator>

#include "window/AppState.h"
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

TrayIcon::TrayIcon(Window& owner, HICON icon, UINT retryIntervalMs)
    : owner_(owner),
      icon_(icon),
      taskbarCreated_(RegisterWindowMessageA("TaskbarCreated")),
      retryInterval_(retryIntervalMs) {
    owner_.AddWatcher(*this);
    if (taskbarCreated_ != 0) LetThroughFromTheShell(owner_.Handle(), taskbarCreated_);
    SetActive(true);
}

TrayIcon::~TrayIcon() {
    SetActive(false);
    owner_.RemoveWatcher(*this);
}

void TrayIcon::StopRetrying() {
    KillTimer(owner_.Handle(), RetryTimerId());
}

void TrayIcon::SetActive(bool active) {
    if (active == active_) return;
    if (active && !icon_) return;  // nothing to show: never registered
    active_ = active;
    if (active) {
        Add(false);
    } else {
        StopRetrying();
        taken_ = false;
        Notify(NIM_DELETE);
    }
}

// An Explorer that is not ready yet (at sign-in) refuses the icon, and no
// TaskbarCreated follows when it was running already: the icon is offered
// again until the shell takes it. A shell that took it only after its own
// time-out refuses it as a second one, but answers a modify.
void TrayIcon::Add(bool again) {
    taken_ = (again && Notify(NIM_MODIFY)) || Notify(NIM_ADD);
    if (taken_) {
        StopRetrying();
    } else {
        SetTimer(owner_.Handle(), RetryTimerId(), retryInterval_, nullptr);
    }
}

void TrayIcon::SetTooltip(const wchar_t* text) {
    // Only what reaches the shell counts: the first 63 characters, and the
    // last stays the terminator.
    bool changed = false;
    bool ended = false;
    for (int i = 0; i < kTooltipSize - 1; ++i) {
        ended = ended || text[i] == L'\0';
        const wchar_t c = ended ? L'\0' : text[i];
        changed = changed || tooltip_[i] != c;
        tooltip_[i] = c;
    }
    // An icon the shell has not taken yet gets the tooltip with the next add.
    if (changed && taken_) Notify(NIM_MODIFY);
}

bool TrayIcon::Notify(DWORD command) {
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
        std::copy(std::begin(tooltip_), std::end(tooltip_), data.szTip);
    }
    return Shell_NotifyIconW(command, &data) != FALSE;
}

bool TrayIcon::WatchMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_CLOSE) {
        // The icon leaves with the first close request; the close goes on.
        SetActive(false);
        return false;
    }
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        // The old shell took our icon with it; the user's only way in is back.
        if (active_) Add(false);
        return false;
    }
    if (message == WM_TIMER && wParam == RetryTimerId()) {
        if (active_ && !AppTerminated) {
            Add(true);
        } else {
            StopRetrying();
        }
        result = 0;
        return true;
    }
    if (message != kCallbackMessage || wParam != kIconId) return false;
    OnMouse(this, LOWORD(lParam));
    result = 0;
    return true;
}
