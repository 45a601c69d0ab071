#pragma once
// Arithmetic of the transparency level (0 opaque .. 255 fully transparent).
// Plain values in, plain values out: no window system here.
#include <array>
#include <cstdint>

inline constexpr unsigned kMaxLevel = 255;

// The constant alpha a window gets for a level: 255 - level in 8 bits.
constexpr std::uint8_t AlphaForLevel(unsigned level) {
    return static_cast<std::uint8_t>(255u - (level & 0xFFu));
}

// level * 100 / 255 rounded to the nearest integer. No level lies halfway
// between two integers, so the integer form needs no tie rule.
constexpr unsigned PercentForLevel(unsigned level) {
    return (40u * level + 51u) / 102u;
}

// The caption of the percentage label: digits, a blank and "%".
using PercentCaption = std::array<char, 12>;
PercentCaption FormatPercentCaption(unsigned percent);
