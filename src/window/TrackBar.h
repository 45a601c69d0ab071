#pragma once
// The common-controls trackbar as a child control with a scroll event.
#include <windows.h>

#include "window/Controls.h"

class TrackBar : public Control {
public:
    // Sender, whether it came as WM_VSCROLL, scroll code, thumb position.
    using ScrollEvent = Event<TrackBar*, bool, int, int>;

    TrackBar(Window& parent, DWORD style, Placement place);

    // The position as the control holds it; always inside its range.
    unsigned Position() const;
    // The control clamps `position` to its range; no scroll event follows.
    void SetPosition(int position);

    ScrollEvent OnScrollEvent;

protected:
    void OnReflectedScroll(bool vertical, WORD code, WORD position) override;
};
