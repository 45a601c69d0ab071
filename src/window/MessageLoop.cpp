#include "window/MessageLoop.h"

#include <windows.h>

#include "window/AppState.h"
#include "window/MainWindow.h"

namespace {
// Empties the queue. Messages behind a WM_QUIT are still dispatched.
void DispatchPendingMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            AppTerminated = true;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
}  // namespace

void RunMessageLoop(std::unique_ptr<MainWindow>& form) {
    AppMainWindow = form.get();
    // Every system window exists already (the controls are created inside the
    // hidden main window), so nothing is shown here.
    while (!AppTerminated && !form->CloseAccepted()) {
        WaitMessage();
        DispatchPendingMessages();
    }
    AppTerminated = true;
    AppMainWindow = nullptr;
    form.reset();
}
