#pragma once
// The first text of the about box, composed from its title and product line.
// Plain values: no window system.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

// Room for every composed text; a longer one is cut, never overrun.
inline constexpr std::size_t kComposedTextCapacity = 320;
using ComposedText = std::array<wchar_t, kComposedTextCapacity>;

// The parts one after another, cut to the capacity and zero-terminated.
ComposedText JoinText(std::initializer_list<std::wstring_view> parts);

// <title>#<product>: the shell puts the part before '#' in the title bar and
// the part after it on the box's first line.
ComposedText ComposeAboutApp(std::wstring_view title, std::wstring_view product);
