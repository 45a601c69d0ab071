#include "window/TrackBar.h"

#include <commctrl.h>

TrackBar::TrackBar(Window& parent, DWORD style, Placement place)
    : Control(parent, TRACKBAR_CLASSW, L"", style, place) {}

unsigned TrackBar::Position() const {
    return static_cast<unsigned>(SendMessageA(Handle(), TBM_GETPOS, 0, 0));
}

void TrackBar::SetPosition(int position) {
    SendMessageA(Handle(), TBM_SETPOS, TRUE, position);
}

// Every scroll notification counts, with no filter on the code, so that
// whatever shows the position follows the thumb while it is dragged; the
// parent's own processing goes on.
bool TrackBar::OnReflectedNotification(UINT message, WPARAM wParam, LRESULT&) {
    if (message == WM_HSCROLL || message == WM_VSCROLL) {
        OnScrollEvent(this, TrackBarScroll{message == WM_VSCROLL, LOWORD(wParam), HIWORD(wParam)});
    }
    return false;
}
