/*
 * Shifts the last two foreground windows along on a change; the older one is saved before it is
 * overwritten.
 */
#include "ForegroundTracker.h"

HWND CurrentForeground = nullptr;
HWND PreviousForeground = nullptr;
ForegroundQuery QueryForeground = &GetForegroundWindow;

void TrackForeground() {
    if (QueryForeground() == CurrentForeground) return;
    PreviousForeground = CurrentForeground;
    CurrentForeground = QueryForeground();
}
