#include "base/Decimal.h"

DecimalDigits ToDecimal(std::uint32_t value) {
    std::array<char, 10> reversed{};
    std::size_t n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    DecimalDigits out;
    while (n > 0) out.digits[out.size++] = reversed[--n];
    return out;
}
