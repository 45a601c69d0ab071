#pragma once
// A stand-in for the shell's notification area, for tests only.
//
// Wine's shell32 hands every Shell_NotifyIcon call to the first top-level
// window of the class "Shell_TrayWnd" as WM_COPYDATA (dwData = the NIM_*
// code) with Wine's own record of the call. A topmost window of that class is
// found before explorer's, so it sees every registration, update and removal,
// and it answers as the shell would: it sends the icon's callback message to
// the owner with SendNotifyMessage, and it answers each call as Wine's tray
// does: a second add of an icon it holds, and a modify or removal of one it
// does not hold, are refused. The record's layout is Wine's, not
// Windows'. The stand-in is also a visible window, so that it can take the
// foreground the way the taskbar does when the icon is pressed.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "window/Handles.h"

namespace testing {
class TestEventListener;
}

struct TrayCall {
    DWORD command = 0;  // NIM_ADD, NIM_MODIFY, NIM_DELETE
    HWND owner = nullptr;
    UINT id = 0;
    UINT flags = 0;
    UINT callbackMessage = 0;
    std::string tip;     // in UTF-8 (support/Bytes.h)
    UINT iconWidth = 0;  // 0 when no icon came with the call
    UINT iconHeight = 0;
    bool taken = false;  // what the stand-in answered
};

class ShellTrayDouble {
public:
    ShellTrayDouble();
    ~ShellTrayDouble();
    ShellTrayDouble(const ShellTrayDouble&) = delete;
    ShellTrayDouble& operator=(const ShellTrayDouble&) = delete;

    HWND Handle() const { return window_.get(); }
    const std::vector<TrayCall>& Calls() const { return calls_; }
    int Count(DWORD command) const;
    // The most recent NIM_ADD; its owner, identifier and message are where
    // the shell sends the icon's notifications.
    const TrayCall* Registration() const;

    // Sends a mouse notification of the registered icon, as the shell does:
    // SendNotifyMessage, so that a handler in the same thread runs before this
    // returns, and one in another process runs on its own.
    void Notify(UINT mouseMessage) const;
    // A press and a release, as a click on the icon yields.
    void Click(UINT downMessage, UINT upMessage) const;

    // Refuses the next `count` adds, as an Explorer that is not ready yet
    // does; with `keepingTheIcon`, as one that took the icon after its time-out.
    void RefuseAdds(int count, bool keepingTheIcon = false);
    // Forgets every icon, as a shell that has started again.
    void Restart() { held_.clear(); }

    // Takes the foreground, as the taskbar does when the icon is pressed, and
    // pumps this thread's messages until the system reports it.
    bool TakeForeground() const;

    // Called inside the WM_COPYDATA, while the caller of Shell_NotifyIcon
    // still waits for its answer.
    std::function<void(const TrayCall&)> OnCall;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Records the call and answers whether it is taken.
    bool Record(const COPYDATASTRUCT& data);
    bool Answer(const TrayCall& call);

    UniqueHwnd window_;
    std::vector<TrayCall> calls_;
    std::vector<std::pair<HWND, UINT>> held_;  // owner and identifier of each icon
    int refusals_ = 0;
    bool keepRefused_ = false;
};

// No Windows hands a tray call to the stand-in as Wine does, so a Windows run
// leaves out the tests labelled wine-tray: those of the suites whose names
// begin with "Tray", such as TrayTest's (support/TrayFixture.h). CTest tells
// each case whether it carries that label; the stand-in then fails a case
// that makes it without the label, and this listener one that passes with
// the label but never made it.
testing::TestEventListener* NewWineTrayLabelCheck();

// A visible window of another of the shell's classes around the icons, such
// as the overflow area ("NotifyIconOverflowWindow", or
// "TopLevelWindowForOverflowXamlIsland" on Windows 11) or the taskbar of a
// further monitor ("Shell_SecondaryTrayWnd"). Shell_NotifyIcon looks for none
// of these classes, so such windows never take the tray's calls; the taskbar
// itself is the ShellTrayDouble, which owns the class "Shell_TrayWnd".
class ShellWindowStandIn {
public:
    explicit ShellWindowStandIn(const char* className);

    HWND Handle() const { return window_.get(); }

private:
    UniqueHwnd window_;
};
