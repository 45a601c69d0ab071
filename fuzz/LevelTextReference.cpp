// A number is read by an automaton of the format's grammar, the longest
// prefix it accepts taken as the number, and its value is worked out on
// strings of digits. The program's parser scans in a line of code per part
// and rounds digit by digit; nothing here is shared with it.
#include "LevelTextReference.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr std::size_t kLevelTextLength = 10;
constexpr unsigned kDefault = 52;  // a text that starts with no number
constexpr unsigned kHighest = 255;

// The grammar: blanks, a sign, whole digits, a point and fraction digits, an
// exponent with its own sign and at least one digit; every part may be left
// out but the exponent's digit. The states say what was read last.
enum State { kBlanks, kSign, kWhole, kPoint, kFraction, kE, kExponentSign, kExponent, kStuck, kStates };
enum Kind { kBlank, kPlusMinus, kDigit, kDot, kLetterE, kOther, kKinds };

// One row per state, one column per kind of character, kept so by hand.
// clang-format off
constexpr State kNext[kStates][kKinds] = {
    //                   blank    sign           digit      dot        e       other
    /* kBlanks */       {kBlanks, kSign,         kWhole,    kPoint,    kE,     kStuck},
    /* kSign */         {kStuck,  kStuck,        kWhole,    kPoint,    kE,     kStuck},
    /* kWhole */        {kStuck,  kStuck,        kWhole,    kFraction, kE,     kStuck},
    /* kPoint */        {kStuck,  kStuck,        kFraction, kStuck,    kE,     kStuck},
    /* kFraction */     {kStuck,  kStuck,        kFraction, kStuck,    kE,     kStuck},
    /* kE */            {kStuck,  kExponentSign, kExponent, kStuck,    kStuck, kStuck},
    /* kExponentSign */ {kStuck,  kStuck,        kExponent, kStuck,    kStuck, kStuck},
    /* kExponent */     {kStuck,  kStuck,        kExponent, kStuck,    kStuck, kStuck},
    /* kStuck */        {kStuck,  kStuck,        kStuck,    kStuck,    kStuck, kStuck},
};
// clang-format on

// Where a number may end: a point alone is a number too (of value 0).
constexpr bool Complete(State s) {
    return s == kWhole || s == kPoint || s == kFraction || s == kExponent;
}

Kind KindOf(char c) {
    if (c == ' ') return kBlank;
    if (c == '+' || c == '-') return kPlusMinus;
    if (c >= '0' && c <= '9') return kDigit;
    if (c == '.') return kDot;
    if (c == 'e' || c == 'E') return kLetterE;
    return kOther;
}

// The parts of the number that `text` starts with.
struct Number {
    bool negative = false;
    std::string digits;        // whole and fraction digits, as written
    std::size_t fraction = 0;  // how many of them follow the point
    std::int64_t exponent = 0;
    bool anyDigit = false;  // in the digits or the exponent
};

Number PartsOf(std::string_view number) {
    Number n;
    State s = kBlanks;
    bool negativeExponent = false;
    for (const char c : number) {
        const State next = kNext[s][KindOf(c)];
        if (next == kSign) n.negative = c == '-';
        if (next == kExponentSign) negativeExponent = c == '-';
        if (next == kWhole || next == kFraction) {
            if (KindOf(c) == kDigit) n.digits += c;
            if (next == kFraction && KindOf(c) == kDigit) ++n.fraction;
            if (KindOf(c) == kDigit) n.anyDigit = true;
        }
        if (next == kExponent) {
            n.anyDigit = true;
            // Past a billion nothing of a text this short can change.
            n.exponent = std::min<std::int64_t>(n.exponent * 10 + (c - '0'), 1000000000);
        }
        s = next;
    }
    if (negativeExponent) n.exponent = -n.exponent;
    return n;
}

// sign × digits × 10^(exponent − fraction), clamped to 0..255, then rounded
// half to even.
unsigned ClampedRounded(const Number& n) {
    const std::size_t first = n.digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    if (n.negative) return 0;
    const std::string significant = n.digits.substr(first);
    // How many digits stand before the point.
    const std::int64_t before =
        static_cast<std::int64_t>(significant.size()) + n.exponent - static_cast<std::int64_t>(n.fraction);
    if (before > 3) return kHighest;
    if (before < 0) return 0;  // below 0.1
    std::string whole = significant.substr(0, std::min<std::size_t>(significant.size(), before));
    whole.resize(static_cast<std::size_t>(before), '0');
    std::string rest = significant.size() > whole.size() ? significant.substr(whole.size()) : "";
    rest.erase(rest.find_last_not_of('0') + 1);
    const unsigned value = whole.empty() ? 0 : static_cast<unsigned>(std::stoul(whole));
    if (value >= kHighest) return kHighest;
    // Trailing zeros gone, fractions compare as strings do: "5" is the half.
    const bool up = rest > "5" || (rest == "5" && value % 2 == 1);
    return value + (up ? 1 : 0);
}
}  // namespace

std::string ReferenceLevelText(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        if (c == '\r' || c == '\x1A' || text.size() == kLevelTextLength) break;
        text += c;
    }
    return text;
}

unsigned ReferenceLevel(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    // The longest prefix the automaton accepts as a number.
    State s = kBlanks;
    std::size_t length = 0;
    bool any = false;
    for (std::size_t i = 0; i < text.size() && s != kStuck; ++i) {
        s = kNext[s][KindOf(text[i])];
        if (Complete(s)) {
            length = i + 1;
            any = true;
        }
    }
    if (!any) return kDefault;
    const Number n = PartsOf(text.substr(0, length));
    // What follows a number with no digit at all makes it no number.
    if (length < text.size() && !n.anyDigit) return kDefault;
    return ClampedRounded(n);
}
