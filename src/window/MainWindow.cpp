#include "window/MainWindow.h"

#include "base/Capacity.h"
#include "base/Centre.h"
#include "window/AppState.h"

namespace {
// A form's default style with the system's own clipping of children.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr wchar_t kClassName[] = L"VitrellForm";
}  // namespace

// A Unicode class: the caption and every text the window's procedure passes on
// stay UTF-16, whatever the system's code page.
const wchar_t* MainWindow::RegisterWindowClass(HINSTANCE module) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &MainWindow::WindowProc;
    wc.hInstance = module;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    RegisterClassW(&wc);  // fails harmlessly when the class exists already
    return kClassName;
}

MainWindow::MainWindow(const wchar_t* caption, HWND parent, int width, int height) {
    // Created hidden: nothing of the program is seen before it chooses so.
    const HINSTANCE module = GetModuleHandleA(nullptr);
    CreateWindowExW(0, RegisterWindowClass(module), caption, kFormStyle, 0, 0, width, height, parent, nullptr, module,
                    this);
    // The window its menus are shown and report for.
    menuOwner_.window = Handle();
}

MainWindow::~MainWindow() {
    Free();
}

void MainWindow::Free() {
    while (registeredCount_ > 0) registered_[--registeredCount_].reset();
    DestroyChildren();
    if (Handle()) SetMenu(Handle(), nullptr);
    for (int i = 0; i < menuCount_; ++i) menus_[i].reset();
    menuCount_ = 0;
    // The handle stays ours until WM_NCDESTROY, so that the messages of the
    // destruction itself still reach this window under its own handle.
    if (Handle()) DestroyWindow(Handle());
}

void MainWindow::Register(std::unique_ptr<Component> object) {
    RequireRoom(registeredCount_ < kMaxRegistered);
    registered_[registeredCount_++] = std::move(object);
}

void MainWindow::RemoveMinMaxBoxes() {
    LONG style = GetWindowLongW(Handle(), GWL_STYLE);
    SetWindowLongW(Handle(), GWL_STYLE, style & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

Menu& MainWindow::CreateMenu() {
    RequireRoom(menuCount_ < kMaxMenus);
    const bool isMenuBar = menuCount_ == 0;
    std::unique_ptr<Menu>& menu = menus_[menuCount_++];
    menu = std::make_unique<Menu>(menuOwner_, isMenuBar);
    if (isMenuBar) SetMenu(Handle(), menu->Handle());
    return *menu;
}

void MainWindow::CentreOnScreen() {
    RECT r;
    GetWindowRect(Handle(), &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    const int left = CentreOrigin(GetSystemMetrics(SM_CXSCREEN), width);
    const int top = CentreOrigin(GetSystemMetrics(SM_CYSCREEN), height);
    SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::FixSize() {
    RECT r;
    GetWindowRect(Handle(), &r);
    fixedSize_ = SIZE{r.right - r.left, r.bottom - r.top};
    sizeFixed_ = true;
    // The sizing frame stays, to look at; it no longer sizes anything.
    LONG style = GetWindowLongW(Handle(), GWL_STYLE);
    SetWindowLongW(Handle(), GWL_STYLE, style | WS_THICKFRAME);
}

void MainWindow::Show() {
    ShowWindow(Handle(), SW_SHOW);
}

void MainWindow::Hide() {
    ShowWindow(Handle(), SW_HIDE);
}

bool MainWindow::IsShown() const {
    return IsWindowVisible(Handle()) != FALSE;
}

LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->Attach(hwnd);
    }
    auto* self = static_cast<MainWindow*>(FromHandle(hwnd));
    if (self && message == WM_NCDESTROY) {
        // The system window is gone; the object no longer answers for it,
        // and the default ends the window as one that has none.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->handle_.release();
        self = nullptr;
    }
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->Dispatch(message, wParam, lParam);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE: OnCloseRequest(); return 0;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_NCHITTEST:
        return static_cast<LRESULT>(OnNcHitTest(static_cast<UINT>(DefaultProcessing(message, wParam, lParam))));
    case WM_ENDSESSION: OnEndSession(wParam != FALSE); return 0;
    case WM_ACTIVATE:
        if (OnActivate(LOWORD(wParam), HIWORD(wParam) != 0)) return 0;
        break;
    case WM_COMMAND:
        if (OnCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam))) return 0;
        break;
    default: break;
    }
    return DefaultProcessing(message, wParam, lParam);
}

LRESULT MainWindow::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(Handle(), message, wParam, lParam);
}

// WM_CLOSE never reaches the default procedure: the window stays as it is
// until the message loop ends and frees it.
void MainWindow::OnCloseRequest() {
    bool accept = true;
    OnClose(this, accept);
    if (accept) {
        OnClose.Unbind();
        // A modal loop running now may take the quit for itself (Wine's menu
        // and move loops do), so the message loop also ends on this.
        closeAccepted_ = true;
        PostQuitMessage(0);
    }
}

void MainWindow::OnGetMinMaxInfo(MINMAXINFO& info) {
    DefaultProcessing(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (!sizeFixed_) return;
    const POINT size{fixedSize_.cx, fixedSize_.cy};
    info.ptMinTrackSize = size;
    info.ptMaxTrackSize = size;
}

UINT MainWindow::OnNcHitTest(UINT hit) {
    if (sizeFixed_ && hit >= HTLEFT && hit <= HTBOTTOMRIGHT) return HTBORDER;
    return hit;
}

void MainWindow::OnEndSession(bool ending) {
    if (!ending) return;
    OnSessionEnd(this);
    // Windows is really ending: free everything and leave from here.
    AppMainWindow = nullptr;
    AppTerminated = true;
    Free();
    ExitProcess(0);
}

// There is no dialog manager to keep the focus: the window gives it back to
// the control that had it, where the default would take it for itself.
bool MainWindow::OnActivate(UINT state, bool minimized) {
    if (state == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus)) lastFocus_ = focus;
        return false;
    }
    if (lastFocus_ && IsChild(Handle(), lastFocus_) && !minimized) {
        SetFocus(lastFocus_);
        return true;
    }
    return false;
}

// A menu's item: no control sends it.
bool MainWindow::OnCommand(WORD id, HWND control) {
    if (control) return false;
    for (int i = 0; i < menuCount_; ++i) {
        if (menus_[i]->HandleCommand(id)) return true;
    }
    return false;
}
