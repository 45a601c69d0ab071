#pragma once
// Common-controls initialisation. Together with the manifest this gives the
// controls the visual style of the running Windows.
#include "window/Component.h"

class ThemeSupport : public Component {
public:
    ThemeSupport();
};

// Registers the trackbar class: InitCommonControls, then InitCommonControlsEx
// with the bar classes where comctl32 exports it (looked up at run time).
void RegisterTrackBarClass();
