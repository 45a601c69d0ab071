#include "RuntimeErrorText.h"

#include "app/Texts.h"

namespace {
// In the template "Runtime error     at 00000000": "Runtime error" comes
// first, the code's three columns end at index 16, " at " follows.
constexpr std::size_t kHeadLength = 13;
constexpr std::size_t kCodeColumns = 3;
constexpr std::size_t kCodeEnd = 17;
constexpr std::size_t kAtLength = 4;
constexpr int kHexDigits = 8;
}  // namespace

RuntimeErrorText FormatRuntimeErrorText(std::uint32_t code, std::uint32_t check) {
    const char* const pattern = texts::kRuntimeErrorTemplate;

    std::array<char, 10> digits{};
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + code % 10);
        code /= 10;
    } while (code != 0);

    RuntimeErrorText text{};
    std::size_t out = 0;
    for (std::size_t i = 0; i < kHeadLength; ++i) text[out++] = pattern[i];
    text[out++] = ' ';
    for (std::size_t pad = n; pad < kCodeColumns; ++pad) text[out++] = ' ';
    while (n > 0) text[out++] = digits[--n];
    for (std::size_t i = kCodeEnd; i < kCodeEnd + kAtLength; ++i) text[out++] = pattern[i];
    for (int shift = 4 * (kHexDigits - 1); shift >= 0; shift -= 4) {
        text[out++] = "0123456789ABCDEF"[(check >> shift) & 0xFu];
    }
    text[out] = '\0';
    return text;
}
