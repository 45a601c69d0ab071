/*
 * Stands in for the taskbar window to which Wine's Shell_NotifyIcon sends its calls. WindowProc
 * passes each WM_COPYDATA to Record, which decodes it, lets Answer decide from the icons held and
 * the refusals ordered, stores the call and returns the verdict to the sender. Notify and Click go
 * the other way, sending mouse messages to the owner of the latest registration. A counter of the
 * doubles made lets the constructor and a test listener check the case's label against what it
 * really used.
 */
#include "support/ShellTrayDouble.h"

#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "support/Bytes.h"
#include "support/WindowTesting.h"

namespace {
// Shell_NotifyIcon under Wine looks the tray up by this class name, so it must match exactly.
constexpr char kClassName[] = "Shell_TrayWnd";

// What CTest says of the running case; nothing when the program is run by
// hand or whole.
enum class WineTrayLabel { Unknown, Labelled, Unlabelled };

WineTrayLabel RunningCasesLabel() {
    char value[16] = {};
    const DWORD length = GetEnvironmentVariableA("VITRELL_WINE_TRAY", value, sizeof value);
    // 0 means unset or empty, and a length that reaches the buffer's size means the value did not
    // fit; neither is a known label.
    if (length == 0 || length >= sizeof value) return WineTrayLabel::Unknown;
    if (std::strcmp(value, "labelled") == 0) return WineTrayLabel::Labelled;
    if (std::strcmp(value, "unlabelled") == 0) return WineTrayLabel::Unlabelled;
    return WineTrayLabel::Unknown;
}

// Only ever grows; the listener compares it with its value at the start of a case, so no reset is
// needed.
int standInsMade = 0;

class WineTrayLabelCheck : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { madeBefore_ = standInsMade; }

    // GoogleTest ends a case with its listeners in reverse order, so this runs
    // before the result is printed, and the failure is the case's own.
    void OnTestEnd(const testing::TestInfo& info) override {
        const testing::TestResult& result = *info.result();
        if (RunningCasesLabel() == WineTrayLabel::Labelled && standInsMade == madeBefore_ && result.Passed() &&
            !result.Skipped()) {
            ADD_FAILURE() << "labelled wine-tray but made no stand-in for Wine's tray: give it a suite whose "
                             "name does not begin with Tray, so that a Windows run keeps it";
        }
    }

private:
    int madeBefore_ = 0;
};

// Wine's platform-independent record of a Shell_NotifyIcon call; the icon's
// bitmaps follow it when the call carries NIF_ICON.
struct WineNotifyData {
    // The handle travels as 32 bits, which keeps the layout the same for 32-bit and 64-bit
    // senders. The order and width of the fields must stay as they are, because Record reads the
    // received bytes through this struct.
    LONG hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    WCHAR szTip[128];
    DWORD dwState;
    DWORD dwStateMask;
    WCHAR szInfo[256];
    UINT uTimeoutOrVersion;
    WCHAR szInfoTitle[64];
    DWORD dwInfoFlags;
    GUID guidItem;
    UINT width;
    UINT height;
    UINT planes;
    UINT bpp;
};

}  // namespace

testing::TestEventListener* NewWineTrayLabelCheck() {
    return new WineTrayLabelCheck;
}

ShellTrayDouble::ShellTrayDouble() {
    ++standInsMade;
    if (RunningCasesLabel() == WineTrayLabel::Unlabelled) {
        ADD_FAILURE() << "uses the stand-in for Wine's tray without the label wine-tray: begin its suite's "
                         "name with Tray";
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = &ShellTrayDouble::WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DSHADOW + 1);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);
    // Along the bottom of the screen, where a taskbar stands.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // The last argument carries this object to WindowProc, which picks it up in WM_NCCREATE.
    window_.reset(CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, nullptr, WS_POPUP | WS_VISIBLE, 0,
                                  height - 30, width, 30, nullptr, nullptr, GetModuleHandleA(nullptr), this));
}

ShellTrayDouble::~ShellTrayDouble() {
    // The class goes once its window has gone.
    window_.reset();
    UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
}

LRESULT CALLBACK ShellTrayDouble::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<ShellTrayDouble*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Null for messages that arrive before WM_NCCREATE; these go to DefWindowProcA.
    auto* self = reinterpret_cast<ShellTrayDouble*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self && message == WM_COPYDATA) return self->Record(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Makes the next `count` adds fail. After RefuseAdds(1, true) the first NIM_ADD answers false yet
// the icon is held, so a NIM_MODIFY succeeds and a second NIM_ADD fails as a duplicate until
// NIM_DELETE removes the icon.
void ShellTrayDouble::RefuseAdds(int count, bool keepingTheIcon) {
    refusals_ = count;
    keepRefused_ = keepingTheIcon;
}

bool ShellTrayDouble::Answer(const TrayCall& call) {
    // An icon is identified by its owner window and id together, so two windows may use the same
    // id.
    const std::pair<HWND, UINT> icon(call.owner, call.id);
    const auto held = std::find(held_.begin(), held_.end(), icon);
    switch (call.command) {
    case NIM_ADD:
        if (refusals_ > 0) {
            --refusals_;
            // Added only if absent: held_ keeps no duplicates, so a single erase in NIM_DELETE
            // removes the icon entirely.
            if (keepRefused_ && held == held_.end()) held_.push_back(icon);
            return false;
        }
        if (held != held_.end()) return false;
        held_.push_back(icon);
        return true;
    case NIM_DELETE:
        if (held == held_.end()) return false;
        held_.erase(held);
        return true;
    // Other commands, such as NIM_MODIFY, succeed only for an icon that is held.
    default: return held != held_.end();
    }
}

bool ShellTrayDouble::Record(const COPYDATASTRUCT& data) {
    // The record must reach at least to the end of szTip, 16 + 256 = 272 bytes; a shorter one is
    // refused and not stored.
    if (data.cbData < offsetof(WineNotifyData, szTip) + sizeof(WineNotifyData::szTip)) return false;
    const auto* d = static_cast<const WineNotifyData*>(data.lpData);
    TrayCall call;
    call.command = static_cast<DWORD>(data.dwData);
    // Going through LONG_PTR sign-extends the 32-bit value to a full handle.
    call.owner = reinterpret_cast<HWND>(static_cast<LONG_PTR>(d->hWnd));
    call.id = d->uID;
    call.flags = d->uFlags;
    call.callbackMessage = d->uCallbackMessage;
    // The bounded length copes with a tip that fills all 128 characters without a terminator.
    call.tip = Utf8(std::wstring_view(d->szTip, wcsnlen(d->szTip, 128)));
    // The size fields lie beyond the minimum checked above, so they are read only when bitmap data
    // follows a complete record.
    if ((d->uFlags & NIF_ICON) && data.cbData > sizeof(WineNotifyData)) {
        call.iconWidth = d->width;
        call.iconHeight = d->height;
    }
    // The verdict is set before the call is stored, and OnCall runs last, so a handler already
    // finds the call counted.
    call.taken = Answer(call);
    calls_.push_back(call);
    if (OnCall) OnCall(call);
    return call.taken;
}

int ShellTrayDouble::Count(DWORD command) const {
    int n = 0;
    for (const TrayCall& call : calls_) n += call.command == command;
    return n;
}

const TrayCall* ShellTrayDouble::Registration() const {
    // Searches backwards for the newest NIM_ADD, whether or not it was taken.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->command == NIM_ADD) return &*it;
    }
    return nullptr;
}

void ShellTrayDouble::Notify(UINT mouseMessage) const {
    if (const TrayCall* icon = Registration()) {
        // The icon's id goes in wParam and the mouse message in lParam. SendNotifyMessageA does
        // not wait for a window of another thread to handle it.
        SendNotifyMessageA(icon->owner, icon->callbackMessage, icon->id, mouseMessage);
    }
}

void ShellTrayDouble::Click(UINT downMessage, UINT upMessage) const {
    Notify(downMessage);
    Notify(upMessage);
}

bool ShellTrayDouble::TakeForeground() const {
    return Activate(window_.get());
}

ShellWindowStandIn::ShellWindowStandIn(const char* className) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
    wc.lpszClassName = className;
    RegisterClassA(&wc);  // once per class and process; later calls fail harmlessly
    // Above the taskbar's right end, where the overflow area opens.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // On a 1024 x 768 screen this puts the window at 864, 638 with its bottom edge at 728, 10
    // pixels above a taskbar double that starts at 738.
    window_.reset(CreateWindowExA(WS_EX_TOOLWINDOW, className, nullptr, WS_POPUP | WS_VISIBLE, width - 160,
                                  height - 130, 150, 90, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
}
