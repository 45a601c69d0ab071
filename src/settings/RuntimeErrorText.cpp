#include "settings/RuntimeErrorText.h"

#include "base/Decimal.h"
#include "base/Texts.h"

namespace {
// In the template "Runtime error     at 00000000": "Runtime error" and a
// blank come first, the code's three columns end at index 16, " at "
// follows.
constexpr std::size_t kHeadLength = 14;
constexpr std::size_t kCodeColumns = 3;
constexpr std::size_t kCodeEnd = 17;
constexpr std::size_t kAtLength = 4;
constexpr int kHexDigits = 8;
}  // namespace

RuntimeErrorText FormatRuntimeErrorText(std::uint32_t code, std::uint32_t check) {
    const wchar_t* const pattern = texts::kRuntimeErrorTemplate;

    const DecimalDigits digits = ToDecimal(code);

    RuntimeErrorText text{};  // zeros: the NUL after the last digit is there
    std::size_t out = 0;
    for (std::size_t i = 0; i < kHeadLength; ++i) text[out++] = pattern[i];
    for (std::size_t pad = digits.size; pad < kCodeColumns; ++pad) text[out++] = L' ';
    for (const char digit : digits.View()) text[out++] = digit;
    for (std::size_t i = kCodeEnd; i < kCodeEnd + kAtLength; ++i) text[out++] = pattern[i];
    for (int shift = 4 * (kHexDigits - 1); shift >= 0; shift -= 4) {
        // The digit worked out rather than looked up: no table to store.
        const unsigned digit = (check >> shift) & 0xFu;
        text[out++] = static_cast<wchar_t>(digit < 10 ? L'0' + digit : L'A' + (digit - 10));
    }
    return text;
}
