#pragma once
// The about box's texts and the home page's address, composed from the
// program's texts and the build settings. Plain values: no window system.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

// Room for every composed text; a longer one is cut, never overrun.
inline constexpr std::size_t kComposedTextCapacity = 320;
using ComposedText = std::array<wchar_t, kComposedTextCapacity>;

// The parts one after another, cut to the capacity and zero-terminated.
ComposedText JoinText(std::initializer_list<std::wstring_view> parts);

// About..."<caption>", with nothing between the full stops and the quote.
ComposedText ComposeAboutTitle(std::wstring_view caption);
// "Автор: ", the author, 25 blanks, the host.
ComposedText ComposeAboutCredit(std::wstring_view author, std::wstring_view host);
// <title>#<product>: the shell puts the part before '#' in the title bar and
// the part after it on the box's first line.
ComposedText ComposeAboutApp(std::wstring_view title, std::wstring_view product);
// http://<host>
ComposedText ComposeHomePageAddress(std::wstring_view host);
