// The former 64-bit parser, kept as the reference the 32-bit one must agree with.
#include "LevelTextReference.h"

#include <cstdint>

#include "settings/LevelText.h"

namespace {
constexpr unsigned kMaxStoredLevel = 255;

// More significant digits than this never change the level; the ones beyond
// are only remembered for rounding.
constexpr int kKeptDigits = 19;

// An exponent this large already puts any nonzero value far outside 0..255.
constexpr std::int64_t kExponentLimit = 1000000;

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of a number before its exponent, as significand × 10^scale,
// collected exactly.
struct Decimal {
    std::uint64_t significand = 0;
    int kept = 0;
    std::int64_t scale = 0;
    bool beyondKept = false;  // a nonzero digit that did not fit
    bool anyDigit = false;

    void Add(char digit, bool fraction) {
        anyDigit = true;
        const unsigned d = static_cast<unsigned>(digit - '0');
        if (kept == 0 && d == 0) {
            if (fraction) --scale;  // a leading zero only moves the point
        } else if (kept < kKeptDigits) {
            significand = significand * 10 + d;
            ++kept;
            if (fraction) --scale;
        } else {
            if (!fraction) ++scale;
            if (d != 0) beyondKept = true;
        }
    }
};

constexpr std::uint64_t PowerOfTen(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// significand × 10^power, clamped to 0..255, then rounded half to even.
unsigned ClampedRoundedLevel(const Decimal& d, std::int64_t power) {
    if (d.significand == 0) return 0;
    if (power >= 0) {
        // Whole numbers: no rounding, and any digit beyond the kept ones
        // already makes it far too large.
        std::uint64_t value = d.significand;
        for (std::int64_t i = 0; i < power; ++i) {
            if (value > kMaxStoredLevel) return kMaxStoredLevel;
            value *= 10;
        }
        return value > kMaxStoredLevel ? kMaxStoredLevel : static_cast<unsigned>(value);
    }
    // The significand is below 10^19: ten more places make it less than 0.1.
    if (power < -kKeptDigits) return 0;
    const std::uint64_t divisor = PowerOfTen(static_cast<int>(-power));
    const std::uint64_t whole = d.significand / divisor;
    const std::uint64_t rest = d.significand % divisor;
    if (whole >= kMaxStoredLevel) return kMaxStoredLevel;
    const std::uint64_t half = divisor / 2;
    const bool up = rest > half || (rest == half && (d.beyondKept || (whole & 1) != 0));
    return static_cast<unsigned>(whole + (up ? 1 : 0));
}
}  // namespace

unsigned FormerLevelOf(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = std::string_view(text.data(), nul);
    std::size_t i = 0;
    const auto at = [&text](std::size_t k) { return k < text.size() ? text[k] : '\0'; };

    while (at(i) == ' ') ++i;
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') negative = text[i++] == '-';
    const std::size_t afterSign = i;

    Decimal mantissa;
    while (IsDigit(at(i))) mantissa.Add(text[i++], false);
    if (at(i) == '.') {
        ++i;
        while (IsDigit(at(i))) mantissa.Add(text[i++], true);
    }
    bool anyDigit = mantissa.anyDigit;

    // The exponent belongs to the number only with at least one digit.
    std::int64_t exponent = 0;
    if (at(i) == 'e' || at(i) == 'E') {
        std::size_t k = i + 1;
        bool negativeExponent = false;
        if (at(k) == '+' || at(k) == '-') negativeExponent = text[k++] == '-';
        if (IsDigit(at(k))) {
            while (IsDigit(at(k))) {
                exponent = exponent * 10 + (text[k++] - '0');
                if (exponent > kExponentLimit) exponent = kExponentLimit;
            }
            if (negativeExponent) exponent = -exponent;
            anyDigit = true;
            i = k;
        }
    }

    // Nothing but blanks and a sign: no number starts the text.
    if (i == afterSign) return kDefaultLevel;
    // More follows the number, and the number has no digit to go by.
    if (i < text.size() && !anyDigit) return kDefaultLevel;
    if (negative) return 0;
    return ClampedRoundedLevel(mantissa, mantissa.scale + exponent);
}
