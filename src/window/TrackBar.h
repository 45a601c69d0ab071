#pragma once
// The common-controls trackbar as a child control with a scroll event.
#include <windows.h>

#include "window/Controls.h"

// What a scroll notification of the trackbar says.
struct TrackBarScroll {
    bool vertical;  // it came as WM_VSCROLL
    int code;       // TB_LINEUP, TB_THUMBTRACK, ...
    int position;   // the thumb's, with TB_THUMBPOSITION and TB_THUMBTRACK
};

class TrackBar : public Control {
public:
    using ScrollEvent = Event<TrackBar*, const TrackBarScroll&>;

    TrackBar(Window& parent, DWORD style, Placement place);

    // The position as the control holds it; always inside its range.
    unsigned Position() const;
    // The control clamps `position` to its range; no scroll event follows.
    void SetPosition(int position);

    ScrollEvent OnScrollEvent;

protected:
    bool OnReflectedNotification(UINT message, WPARAM wParam, LRESULT& result) override;
};
