#include "base/Decimal.h"

DecimalDigits ToDecimal(std::uint32_t value) {
    // The count first, then the digits from the last one back, in place.
    DecimalDigits out;
    std::uint32_t rest = value;
    do {
        ++out.size;
        rest /= 10;
    } while (rest != 0);
    for (std::size_t at = out.size; at > 0; value /= 10) out.digits[--at] = static_cast<char>('0' + value % 10);
    return out;
}
