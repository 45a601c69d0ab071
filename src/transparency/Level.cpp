/*
 * Turns a percentage into the label's text.
 */
#include "transparency/Level.h"

#include "base/Decimal.h"
#include "base/Texts.h"

PercentCaption FormatPercentCaption(unsigned percent) {
    const DecimalDigits digits = ToDecimal(percent);
    PercentCaption caption{};
    std::size_t out = 0;
    for (const char digit : digits.View()) caption[out++] = digit;
    // Stopping one element short keeps a zero from the initialization as the terminator.
    for (const wchar_t* s = texts::kPercentSuffix; *s != L'\0' && out + 1 < caption.size(); ++s) caption[out++] = *s;
    return caption;
}
