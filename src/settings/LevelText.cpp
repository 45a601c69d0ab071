#include "settings/LevelText.h"

#include <limits>

#include "base/Decimal.h"
#include "base/MaxLevel.h"

namespace {
constexpr char kCtrlZ = '\x1A';
constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Counts stay exact up to the longest text that can exist; beyond, they stop.
constexpr std::size_t SaturatingSum(std::size_t a, std::size_t b) {
    return a > kNoLimit - b ? kNoLimit : a + b;
}

constexpr std::size_t SaturatingTimesTenPlus(std::size_t a, unsigned digit) {
    return a > (kNoLimit - 9) / 10 ? kNoLimit : a * 10 + digit;
}

// Where a number's digits lie in its text: the whole part in
// [wholeBegin, wholeEnd), the fraction in [fractionBegin, fractionEnd); the
// two meet when there is no point.
struct Digits {
    std::string_view text;
    std::size_t wholeBegin = 0, wholeEnd = 0, fractionBegin = 0, fractionEnd = 0;

    // The digit at `at` and the position after it, past the point; zeros
    // once the digits are over.
    unsigned Take(std::size_t& at) const {
        if (at == wholeEnd) at = fractionBegin;
        if (at >= fractionEnd) return 0;
        return static_cast<unsigned>(text[at++] - '0');
    }
};

// The digits × 10^exponent, clamped to 0..255, then rounded half to even.
// The value is 0.d1 d2 d3... × 10^places with d1 its first nonzero digit; at
// most three places before the point matter, and after them one digit and
// whether any other is nonzero.
unsigned ClampedRoundedLevel(const Digits& d, std::size_t exponent, bool negativeExponent) {
    std::size_t first = d.wholeBegin;
    while (first < d.fractionEnd && (first == d.wholeEnd || d.text[first] == '0')) ++first;
    if (first >= d.fractionEnd) return 0;

    // places = up - down, kept apart so that no count needs a sign.
    std::size_t up = first < d.wholeEnd ? d.wholeEnd - first : 0;
    std::size_t down = first < d.wholeEnd ? 0 : first - d.fractionBegin;
    if (negativeExponent) {
        down = SaturatingSum(down, exponent);
    } else {
        up = SaturatingSum(up, exponent);
    }
    if (down > up) return 0;              // below 0.1
    if (up - down > 3) return kMaxLevel;  // 1000 or more
    const unsigned places = static_cast<unsigned>(up - down);

    std::size_t at = first;
    unsigned whole = 0;
    for (unsigned k = 0; k < places; ++k) whole = whole * 10 + d.Take(at);
    if (whole >= kMaxLevel) return kMaxLevel;
    const unsigned tenths = d.Take(at);
    bool restNonzero = false;
    while (at < d.fractionEnd && !restNonzero) restNonzero = d.Take(at) != 0;
    const bool roundUp = tenths > 5 || (tenths == 5 && (restNonzero || (whole & 1) != 0));
    return whole + (roundUp ? 1 : 0);
}
}  // namespace

bool FirstLineReader::Take(std::string_view bytes) {
    for (const char c : bytes) {
        if (state_ == State::kDone) break;
        if (c == kCtrlZ) {
            state_ = State::kDone;
            break;
        }
        switch (state_) {
        case State::kText:
            if (c == '\r') {
                state_ = State::kAfterCr;
            } else {
                text_[length_++] = c;
                if (length_ == text_.size()) state_ = State::kRestOfLine;
            }
            break;
        case State::kRestOfLine:
            if (c == '\r') state_ = State::kAfterCr;
            break;
        case State::kAfterCr:
            // An LF here belongs to the first line; anything else starts the
            // next one. Either way the line is over.
            state_ = State::kDone;
            break;
        case State::kDone: break;
        }
    }
    return state_ == State::kDone;
}

unsigned ParseLevelText(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = std::string_view(text.data(), nul);
    std::size_t i = 0;
    const auto at = [&text](std::size_t k) { return k < text.size() ? text[k] : '\0'; };

    while (at(i) == ' ') ++i;
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') negative = text[i++] == '-';
    const std::size_t afterSign = i;

    Digits digits{text};
    digits.wholeBegin = i;
    while (IsDigit(at(i))) ++i;
    digits.wholeEnd = digits.fractionBegin = i;
    if (at(i) == '.') {
        digits.fractionBegin = ++i;
        while (IsDigit(at(i))) ++i;
    }
    digits.fractionEnd = i;
    bool anyDigit = digits.wholeEnd > digits.wholeBegin || digits.fractionEnd > digits.fractionBegin;

    // The exponent belongs to the number only with at least one digit.
    std::size_t exponent = 0;
    bool negativeExponent = false;
    if (at(i) == 'e' || at(i) == 'E') {
        std::size_t k = i + 1;
        if (at(k) == '+' || at(k) == '-') negativeExponent = text[k++] == '-';
        if (IsDigit(at(k))) {
            while (IsDigit(at(k))) {
                exponent = SaturatingTimesTenPlus(exponent, static_cast<unsigned>(text[k++] - '0'));
            }
            anyDigit = true;
            i = k;
        }
    }

    // Nothing but blanks and a sign: no number starts the text.
    if (i == afterSign) return kDefaultLevel;
    // More follows the number, and the number has no digit to go by.
    if (i < text.size() && !anyDigit) return kDefaultLevel;
    if (negative) return 0;
    return ClampedRoundedLevel(digits, exponent, negativeExponent);
}

LevelLine FormatLevelLine(unsigned level) {
    const DecimalDigits digits = ToDecimal(level);
    // The count in a local, which the compiler keeps in a register.
    LevelLine line;
    std::size_t size = 0;
    for (const char digit : digits.View()) line.bytes[size++] = digit;
    line.bytes[size++] = '\r';
    line.bytes[size++] = '\n';
    line.size = size;
    return line;
}
