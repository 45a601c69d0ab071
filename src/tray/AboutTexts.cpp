#include "tray/AboutTexts.h"

#include <algorithm>
#include <iterator>

#include "base/Texts.h"
#include "BuildSettings.h"

// BuildSettings.h holds the build settings in UTF-16, as the about box shows
// them, so no build's credit line (a lead of 7, a gap of 25) is ever cut.
static_assert(7 + std::size(VITRELL_AUTHOR_NAME) + 25 + std::size(VITRELL_HOME_PAGE_HOST) <= kComposedTextCapacity,
              "VITRELL_AUTHOR_NAME and VITRELL_HOME_PAGE_HOST are too long for the about box");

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

ComposedText ComposeAboutTitle(std::wstring_view caption) {
    return JoinText({texts::kAboutTitleLead, caption, texts::kAboutTitleEnd});
}

ComposedText ComposeAboutCredit(std::wstring_view author, std::wstring_view host) {
    return JoinText({texts::kAboutCreditLead, author, texts::kAboutCreditGap, host});
}

ComposedText ComposeAboutApp(std::wstring_view title, std::wstring_view product) {
    return JoinText({title, L"#", product});
}

ComposedText ComposeHomePageAddress(std::wstring_view host) {
    return JoinText({texts::kHomePageScheme, host});
}
