/*
 * Drives a real menu or dialog from inside its own modal loop, where the test's code is otherwise
 * blocked. RightClickWithMenu sets up a ModalDriver and then clicks; the driver's thread timer
 * ticks in the menu's loop, and its step finds the menu by window class and posts keys to it.
 * Timer callbacks carry no object, so a map shared by all drivers leads from timer identifier to
 * driver. Window searches and timers belong to the calling thread, so all of this must run on the
 * thread that owns the program's window.
 */
#include "tray/TrayTesting.h"

#include <map>
#include <ostream>

#include "app/Form1.h"
#include "support/WindowTesting.h"
#include "transparency/ForegroundTracker.h"
#include "window/Timer.h"

namespace {
constexpr char kWorkClass[] = "VitrellTestWorkWindow";

struct ThreadWindowSearch {
    const char* className;
    HWND found;
};

// Returning FALSE ends the enumeration at the first match. Hidden windows are passed over, so a
// menu or dialog counts as open only while it is visible.
BOOL CALLBACK MatchThreadWindow(HWND hwnd, LPARAM param) {
    auto* s = reinterpret_cast<ThreadWindowSearch*>(param);
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (lstrcmpA(cls, s->className) == 0 && IsWindowVisible(hwnd)) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindThreadWindow(const char* className) {
    ThreadWindowSearch s{className, nullptr};
    // The return value is no use here, as it is FALSE also when the callback stops early; found
    // stays null if nothing matched.
    EnumThreadWindows(GetCurrentThreadId(), &MatchThreadWindow, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

std::map<UINT_PTR, ModalDriver*>& Drivers() {
    static std::map<UINT_PTR, ModalDriver*> drivers;
    return drivers;
}
}  // namespace

WorkWindow::WorkWindow(int left) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kWorkClass;
    RegisterClassA(&wc);  // once per process; later calls fail harmlessly
    window_.reset(CreateWindowExA(0, kWorkClass, "work", WS_OVERLAPPEDWINDOW | WS_VISIBLE, left, 100, 240, 160,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
}

bool WorkWindow::Activate() const {
    SetForegroundWindow(window_.get());
    // The foreground can change late or not at all, so the answer comes from watching it, not from
    // the call above.
    return PumpUntil([this] { return GetForegroundWindow() == window_.get(); });
}

std::optional<int> LayeredAlpha(HWND window) {
    if (!(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED)) return std::nullopt;
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    // -1 means layered but without a constant alpha, for example with a colour key only. It lies
    // outside 0 to 255, so it equals no real alpha.
    if (!GetLayeredWindowAttributes(window, &key, &alpha, &flags) || !(flags & LWA_ALPHA)) return -1;
    return alpha;
}

void LetFocusEventsArrive() {
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));
}

HWND OpenMenuWindow() {
    return FindThreadWindow("#32768");
}

HWND OpenDialogWindow() {
    return FindThreadWindow("#32770");
}

ModalDriver::ModalDriver(std::function<bool()> step) : step_(std::move(step)) {
    // Without a window the identifier passed in is ignored and a new one is returned. Ticks arrive
    // only through a message loop, so the entry below is made before the first one.
    timer_ = SetTimer(nullptr, 0, 20, &ModalDriver::Tick);
    Drivers()[timer_] = this;
}

ModalDriver::~ModalDriver() {
    if (timer_) KillTimer(nullptr, timer_);
    Drivers().erase(timer_);
}

void CALLBACK ModalDriver::Tick(HWND, UINT, UINT_PTR id, DWORD) {
    // KillTimer does not remove a tick that is already queued; its identifier is no longer in the
    // map, so it is ignored.
    auto it = Drivers().find(id);
    if (it != Drivers().end()) it->second->Step();
}

// Gives up at the 250th tick without success, at 20 ms each after about 5 seconds. done_ then
// stays false, which is how the test learns of it.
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

bool ChooseMenuItem(wchar_t accessLetter) {
    HWND menu = OpenMenuWindow();
    // The wide call carries the letter as UTF-16, whatever the code page. With no menu open the
    // result is false, so a driver step tries again.
    return menu && PostMessageW(menu, WM_CHAR, accessLetter, 0);
}

bool DismissMenu() {
    HWND menu = OpenMenuWindow();
    return menu && PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
}

void TrayTest::SetUp() {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    // The process identifier keeps test processes that run at the same time out of each other's
    // settings.
    settingsDir_ = std::string(temp) + "vitrell-tray-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(settingsDir_.c_str(), nullptr);
    settingsPath_ = settingsDir_ + "\\Vitrell.ini";

    tray_ = std::make_unique<ShellTrayDouble>();
    ASSERT_NE(tray_->Handle(), nullptr);
    form_ = CreateForm1(Form1, nullptr, settingsPath_.c_str());
    ASSERT_NE(Main(), nullptr);
    ASSERT_NE(tray_->Registration(), nullptr) << "the icon did not reach the stand-in for the tray";
}

void TrayTest::TearDown() {
    form_.reset();
    tray_.reset();
    DeleteFileA(settingsPath_.c_str());
    RemoveDirectoryA(settingsDir_.c_str());
}

RECT TrayTest::MainRect() const {
    RECT r{};
    GetWindowRect(Main(), &r);
    return r;
}

void TrayTest::StopWatchTimer() {
    Form1->WatchTimer->SetEnabled(false);
}

bool TrayTest::TrackedAsForeground(HWND window) {
    return PumpUntil([window] { return CurrentForeground == window; });
}

bool TrayTest::RightClickWithMenu(const std::function<bool()>& during) {
    // The driver must be running before the click, because the menu's loop holds up this function
    // until the menu closes. If during returns false it is called again at the next tick, so it
    // must bear repeating.
    ModalDriver driver([&during] { return OpenMenuWindow() && during(); });
    tray_->Click(WM_RBUTTONDOWN, WM_RBUTTONUP);
    PumpMessages();
    return driver.Done();
}

// Lets the test macros compare rectangles; the operator below lets them print the values on
// failure.
bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
