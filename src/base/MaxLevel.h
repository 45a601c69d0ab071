#pragma once
// The highest transparency level, 255; the lowest is 0. The slider ends
// there, and a stored level is clamped to it.
inline constexpr unsigned kMaxLevel = 255;
