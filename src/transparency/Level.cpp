#include "Level.h"

#include <limits>

#include "app/Texts.h"

PercentCaption FormatPercentCaption(unsigned percent) {
    std::array<char, std::numeric_limits<unsigned>::digits10 + 1> digits{};
    std::size_t n = 0;
    do {  // least significant digit first
        digits[n++] = static_cast<char>('0' + percent % 10);
        percent /= 10;
    } while (percent != 0);

    PercentCaption caption{};
    std::size_t out = 0;
    while (n > 0) caption[out++] = digits[--n];
    for (const char* s = texts::kPercentSuffix; *s != '\0' && out + 1 < caption.size(); ++s) caption[out++] = *s;
    return caption;
}
