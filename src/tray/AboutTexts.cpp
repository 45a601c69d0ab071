#include "tray/AboutTexts.h"

#include <string_view>

ComposedText JoinText(std::initializer_list<std::wstring_view> parts) {
    // All zeros at first: whatever is not written over ends the text.
    ComposedText out{};
    std::size_t length = 0;
    for (const std::wstring_view part : parts) {
        for (const wchar_t c : part) {
            if (length < out.size() - 1) out[length++] = c;
        }
    }
    return out;
}

ComposedText ComposeAboutApp(std::wstring_view title, std::wstring_view product) {
    return JoinText({title, L"#", product});
}
