#pragma once
// The settings file's text: reading the level from its first line and
// writing it back. Plain values in, plain values out: no window system and no
// file system here.
#include <array>
#include <cstddef>
#include <string_view>

// The level a missing file gets, and the one a first line without a number
// stands for.
inline constexpr unsigned kDefaultLevel = 52;

// Only the first ten characters of the first line are read as the level.
inline constexpr std::size_t kLevelTextLength = 10;

// Collects the level text from the file's bytes as they are read: up to ten
// bytes before the first CR, a Ctrl-Z (0x1A, an end of file) or the end.
// The rest of the first line, up to and with its CR and an LF right after
// it, is passed over; nothing after that is looked at.
class FirstLineReader {
public:
    // Takes the next bytes of the file. True once the first line is over, so
    // that nothing more needs to be read.
    bool Take(std::string_view bytes);

    std::string_view LevelText() const { return {text_.data(), length_}; }

private:
    // In the first line, at most ten bytes of it kept; after its CR; past it.
    enum class State { kText, kAfterCr, kDone };

    std::array<char, kLevelTextLength> text_;  // only the first length_ are read
    std::size_t length_ = 0;
    State state_ = State::kText;
};

// The level 0..255 that a level text stands for. A NUL ends the text.
//
// A number is: blanks (0x20 only), an optional sign, digits, optionally "."
// and digits, optionally "E" or "e", an optional sign and at least one digit;
// at least something after the sign. Its exact value is clamped to 0..255 and
// then rounded to the nearest integer, a half to the even one, so that no
// size of number can go wrong. A text with more after its number takes the
// number's value; when that number has no digit at all, or the text starts
// with no number, the level is kDefaultLevel. A lone number without digits
// ("." or "e5") is zero.
unsigned ParseLevelText(std::string_view text);

// The line the settings file holds: the level's decimal digits, CR, LF.
struct LevelLine {
    std::array<char, 12> bytes{};  // room for the digits of any unsigned, CR and LF
    std::size_t size = 0;

    std::string_view View() const { return {bytes.data(), size}; }
};
LevelLine FormatLevelLine(unsigned level);
