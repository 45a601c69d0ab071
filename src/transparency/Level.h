#pragma once
// Arithmetic of the transparency level (0 opaque .. 255 fully transparent).
// Plain values in, plain values out: no window system here.
#include <array>
#include <cstdint>

#include "base/MaxLevel.h"

// The constant alpha a window gets for a level: 255 - level in 8 bits, on
// the level's low byte.
constexpr std::uint8_t AlphaForLevel(unsigned level) {
    return static_cast<std::uint8_t>(255u - (level & 0xFFu));
}

// level * 100 / 255 rounded to the nearest integer, which is
// (40 * level + 51) / 102: the fraction is always a multiple of 1/51, never
// one half, so no tie rule is needed. Whole multiples of 255 are taken out
// first, so that no unsigned value overflows.
constexpr unsigned PercentForLevel(unsigned level) {
    return level / 255u * 100u + (40u * (level % 255u) + 51u) / 102u;
}

// The caption of the percentage label: digits, then " %". Room for the ten
// digits of any unsigned value, the suffix and the terminator.
using PercentCaption = std::array<wchar_t, 13>;
PercentCaption FormatPercentCaption(unsigned percent);
