#pragma once
// The last two different foreground windows seen by the watch timer.
#include <windows.h>

// Written only by the tracker step.
extern HWND CurrentForeground;
extern HWND PreviousForeground;

// Where the tracker asks for the foreground window; tests replace it.
using ForegroundQuery = HWND(WINAPI*)();
extern ForegroundQuery QueryForeground;

// One tick of the tracker: a change is detected by one query and recorded
// with a second, whose answer is stored as it comes. A query that finds no
// foreground window records nothing. A move from one of the notification
// area's own windows to another keeps PreviousForeground.
void TrackForeground();

// Whether `window` is one of the notification area's own windows
// (NotificationArea.h).
bool InNotificationArea(HWND window);
