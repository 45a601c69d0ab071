/*
 * Registers the common controls' window classes through comctl32.
 */
#include "window/ThemeSupport.h"

#include <windows.h>
#include <commctrl.h>

#include "window/SystemFunction.h"

ThemeSupport::ThemeSupport() {
    InitCommonControls();
}

void RegisterTrackBarClass() {
    // Importing this function also gets comctl32 loaded, which the GetModuleHandleA behind the
    // look-up below needs.
    InitCommonControls();
    using InitEx = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto initEx = SystemFunction<InitEx>("comctl32.dll", "InitCommonControlsEx");
    if (!initEx) return;
    INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    initEx(&icc);
}
