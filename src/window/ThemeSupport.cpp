#include "window/ThemeSupport.h"

#include <windows.h>
#include <commctrl.h>

ThemeSupport::ThemeSupport() {
    InitCommonControls();
}

void RegisterTrackBarClass() {
    InitCommonControls();
    using InitEx = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    HMODULE comctl = GetModuleHandleA("comctl32.dll");
    if (!comctl) return;
    auto initEx = reinterpret_cast<InitEx>(reinterpret_cast<void*>(GetProcAddress(comctl, "InitCommonControlsEx")));
    if (!initEx) return;
    INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    initEx(&icc);
}
