#include "tray/AboutTexts.h"

#include <algorithm>

ComposedText JoinText(std::initializer_list<std::wstring_view> parts) {
    ComposedText out{};
    std::size_t length = 0;
    for (std::wstring_view part : parts) {
        const std::size_t n = std::min(part.size(), out.size() - 1 - length);
        std::copy_n(part.data(), n, out.data() + length);
        length += n;
    }
    out[length] = L'\0';
    return out;
}

ComposedText ComposeAboutApp(std::wstring_view title, std::wstring_view product) {
    return JoinText({title, L"#", product});
}
