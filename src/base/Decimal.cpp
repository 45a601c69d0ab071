#include "base/Decimal.h"

DecimalDigits ToDecimal(std::uint32_t value) {
    std::array<char, 10> reversed{};
    std::size_t n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    // The count in a local, which the compiler keeps in a register.
    DecimalDigits out;
    std::size_t size = 0;
    while (n > 0) out.digits[size++] = reversed[--n];
    out.size = size;
    return out;
}
