#pragma once
// The slider that holds the transparency level.
#include <windows.h>
#include <commctrl.h>

#include "window/TrackBar.h"

// Ticks below the channel, a mark at every level, a fixed-length thumb;
// no tab stop and no tooltip.
inline constexpr DWORD kLevelTrackBarStyle =
    TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | TBS_ENABLESELRANGE | TBS_FIXEDLENGTH;

inline constexpr int kInitialLevel = 51;  // the label's first text is its percentage

// Range 0..255, thumb 16 pixels, page 2, a tick at every level, level 51.
void ConfigureLevelTrackBar(TrackBar& slider);
