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

// A number's digits, and the point among them if it has one.
struct Mantissa {
    std::string_view text;
    std::size_t beforePoint = 0;  // the whole part's digits
};

// The mantissa with its point moved `exponent` places, clamped to 0..255,
// then rounded half to even. Digit by digit: the whole part's as long as it
// stays below 255, then the one after the point and whether any other is
// nonzero.
unsigned ClampedRoundedLevel(const Mantissa& m, std::size_t exponent, bool negativeExponent) {
    // The point comes after `places` digits: up - down, kept apart so that
    // no count needs a sign.
    std::size_t up = m.beforePoint;
    std::size_t down = 0;
    if (negativeExponent) {
        down = exponent;
    } else {
        up = SaturatingSum(up, exponent);
    }
    if (down > up) return 0;  // below 0.1
    const std::size_t places = up - down;

    unsigned whole = 0;
    unsigned tenths = 0;
    unsigned rest = 0;      // the digits after the tenths, or-ed: zero if all are
    std::size_t place = 0;  // of the digit, from the first
    for (const char c : m.text) {
        if (c == '.') continue;
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (place < places) {
            whole = whole * 10 + digit;
            if (whole >= kMaxLevel) return kMaxLevel;
        } else if (place == places) {
            tenths = digit;
        } else {
            rest |= digit;
        }
        ++place;
    }
    // The places past the last digit hold zeros: a whole part that is not
    // zero reaches 255 within three of them.
    for (; place < places && whole != 0; ++place) {
        whole *= 10;
        if (whole >= kMaxLevel) return kMaxLevel;
    }
    const bool roundUp = tenths > 5 || (tenths == 5 && (rest != 0 || (whole & 1) != 0));
    return whole + (roundUp ? 1 : 0);
}
}  // namespace

bool FirstLineReader::Take(std::string_view bytes) {
    for (const char c : bytes) {
        if (state_ == State::kDone) break;
        if (c == kCtrlZ || state_ == State::kAfterCr) {
            // An LF after the CR belongs to the first line; anything else
            // starts the next one. Either way the line is over.
            state_ = State::kDone;
        } else if (c == '\r') {
            state_ = State::kAfterCr;
        } else if (length_ < text_.size()) {
            text_[length_++] = c;
        }
    }
    return state_ == State::kDone;
}

unsigned ParseLevelText(std::string_view text) {
    const char* p = text.data();
    // A NUL ends the text.
    const char* end = p;
    while (end != p + text.size() && *end != '\0') ++end;
    // Past the end of the text every character reads as a NUL.
    const auto at = [end](const char* q) { return q < end ? *q : '\0'; };

    while (at(p) == ' ') ++p;
    const bool negative = at(p) == '-';
    if (negative || at(p) == '+') ++p;
    const char* const afterSign = p;

    while (IsDigit(at(p))) ++p;
    const std::size_t beforePoint = static_cast<std::size_t>(p - afterSign);
    bool anyDigit = beforePoint != 0;
    if (at(p) == '.') {
        const char* const fraction = ++p;
        while (IsDigit(at(p))) ++p;
        anyDigit = anyDigit || p > fraction;
    }
    const Mantissa mantissa{{afterSign, static_cast<std::size_t>(p - afterSign)}, beforePoint};

    // The exponent belongs to the number only with at least one digit.
    std::size_t exponent = 0;
    bool negativeExponent = false;
    if (at(p) == 'e' || at(p) == 'E') {
        const char* k = p + 1;
        const bool minus = at(k) == '-';
        if (minus || at(k) == '+') ++k;
        const char* const digits = k;
        while (IsDigit(at(k))) exponent = SaturatingTimesTenPlus(exponent, static_cast<unsigned>(*k++ - '0'));
        if (k > digits) {
            negativeExponent = minus;
            anyDigit = true;
            p = k;
        }
    }

    // Nothing but blanks and a sign: no number starts the text.
    if (p == afterSign) return kDefaultLevel;
    // More follows the number, and the number has no digit to go by.
    if (p < end && !anyDigit) return kDefaultLevel;
    if (negative) return 0;
    return ClampedRoundedLevel(mantissa, exponent, negativeExponent);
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
