/*
 * Converts UTF-16 to UTF-8 by measuring first and then filling a string of exactly that size.
 */
#include "support/Bytes.h"

#include <windows.h>

std::string Utf8(std::wstring_view text) {
    // WideCharToMultiByte fails on a length of 0, so empty text returns early.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::string out(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    return out;
}
