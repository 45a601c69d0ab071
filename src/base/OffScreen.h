#pragma once
// The top edge of the place where a hidden window stands while it must be
// shown but not seen: 2050, or the bottom of the virtual screen where that is
// lower, so that no monitor (a 2160-pixel one, or several stacked) shows it.
constexpr int kLowestOffScreenTop = 2050;

constexpr int OffScreenTop(int virtualScreenTop, int virtualScreenHeight) {
    const int bottom = virtualScreenTop + virtualScreenHeight;
    return bottom > kLowestOffScreenTop ? bottom : kLowestOffScreenTop;
}
