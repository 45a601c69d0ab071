#include "Level.h"

PercentCaption FormatPercentCaption(unsigned percent) {
    std::array<char, 10> digits{};
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + percent % 10);
        percent /= 10;
    } while (percent != 0 && n < static_cast<int>(digits.size()));

    PercentCaption caption{};
    int out = 0;
    while (n > 0) caption[out++] = digits[--n];
    caption[out++] = ' ';
    caption[out++] = '%';
    caption[out] = '\0';
    return caption;
}
