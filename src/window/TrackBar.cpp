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

// Every notification counts, with no filter on the code, so that whatever
// shows the position follows the thumb while it is dragged.
void TrackBar::OnReflectedScroll(bool vertical, WORD code, WORD position) {
    OnScrollEvent(this, TrackBarScroll{vertical, code, position});
}
