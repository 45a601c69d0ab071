// The least a tray utility must do, as the yardstick for Vitrell's cost: a
// hidden top-level window, one tray icon, a WaitMessage loop, and exit on
// WM_CLOSE. Built with BASELINE_TIMER it also runs a 1 ms timer whose tick
// asks for the foreground window, as a tracker of the user's window must.
// With BASELINE_COMMON_CONTROLS it also loads the common controls, as any
// program with a slider must: this shows what they cost by themselves.
#include <windows.h>
#include <shellapi.h>
#ifdef BASELINE_COMMON_CONTROLS
#include <commctrl.h>
#endif

namespace {
constexpr char kClassName[] = "TrayBaseline";
constexpr UINT kIconId = 1;
constexpr UINT kCallbackMessage = WM_APP + 1;

// Written at every tick so that the call cannot be left out.
volatile HWND foreground;

NOTIFYICONDATAA IconData(HWND window) {
    NOTIFYICONDATAA data{};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = window;
    data.uID = kIconId;
    return data;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER: foreground = GetForegroundWindow(); return 0;
    case WM_CLOSE: {
        NOTIFYICONDATAA data = IconData(window);
        Shell_NotifyIconA(NIM_DELETE, &data);
        DestroyWindow(window);
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
}  // namespace

// Started as Vitrell is, at an entry point of its own with no C run-time
// start-up (the link options name it), and ended with ExitProcess.
extern "C" [[noreturn]] void WINAPI VitrellStart() {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, kClassName, kClassName, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);

    NOTIFYICONDATAA data = IconData(window);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    lstrcpynA(data.szTip, kClassName, sizeof data.szTip);
    Shell_NotifyIconA(NIM_ADD, &data);
#ifdef BASELINE_COMMON_CONTROLS
    InitCommonControls();
#endif
#ifdef BASELINE_TIMER
    SetTimer(window, 1, 1, nullptr);
#endif

    for (;;) {
        WaitMessage();
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) ExitProcess(static_cast<UINT>(msg.wParam));
            DispatchMessageA(&msg);
        }
    }
}
