/*
 * A never-shown window of the shell's class receives each WM_COPYDATA, records the time and owner
 * of the awaited process's first NIM_ADD, then forwards the message and hands back the answer.
 * Create comes first, then Expect before each start. The creating thread must keep serving
 * messages, since senders wait for the reply.
 */
#include "TrayWatch.h"

#include <shellapi.h>

namespace {
constexpr char kShellClass[] = "Shell_TrayWnd";
}

HWND RecordOwner(const COPYDATASTRUCT& data) {
    LONG handle = 0;
    if (!data.lpData || data.cbData < sizeof handle) return nullptr;
    CopyMemory(&handle, data.lpData, sizeof handle);
    // Sign-extended to pointer width: 0x80000010 becomes 0xFFFFFFFF80000010 in a 64-bit build.
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
}

TrayWatch::~TrayWatch() {
    if (window_) DestroyWindow(window_);
}

bool TrayWatch::Create() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &TrayWatch::WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kShellClass;
    RegisterClassA(&windowClass);
    // Topmost, so that the search for the notification area finds it first.
    window_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kShellClass, nullptr, WS_POPUP, 0, 0, 0, 0, nullptr,
                              nullptr, windowClass.hInstance, this);
    return window_ != nullptr;
}

void TrayWatch::Expect(DWORD processId) {
    processId_ = processId;
    addedAt_ = 0;
    owner_ = nullptr;
}

HWND TrayWatch::Shell() const {
    HWND found = nullptr;
    // Each search resumes behind the last find, stepping over our own window. window_ must be set,
    // or a null result would equal it and loop forever.
    while ((found = FindWindowExA(nullptr, found, kShellClass, nullptr)) == window_) {
    }
    return found;
}

LRESULT TrayWatch::OnCopyData(WPARAM wParam, const COPYDATASTRUCT& data) {
    LARGE_INTEGER now;
    // Read before anything else, so that lookups and forwarding add nothing to the measured time.
    QueryPerformanceCounter(&now);
    HWND owner = RecordOwner(data);
    DWORD processId = 0;
    if (owner) GetWindowThreadProcessId(owner, &processId);
    // A process id of 0 means no live owner; later adds leave the first time standing.
    if (data.dwData == NIM_ADD && processId != 0 && processId == processId_ && addedAt_ == 0) {
        addedAt_ = now.QuadPart;
        owner_ = owner;
    }
    HWND shell = Shell();
    if (!shell) return TRUE;
    DWORD_PTR answer = FALSE;
    // On a timeout or hung shell, answer stays FALSE.
    SendMessageTimeoutA(shell, WM_COPYDATA, wParam, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, 5000, &answer);
    return static_cast<LRESULT>(answer);
}

LRESULT CALLBACK TrayWatch::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TrayWatch*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_COPYDATA && self) {
        return self->OnCopyData(wParam, *reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
