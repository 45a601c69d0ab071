// Composition of the about box's texts and of the link's address.
#include <gtest/gtest.h>

#include <string>

#include "tray/AboutTexts.h"

namespace {
const std::wstring kAuthorLead = L"Автор: ";
const std::wstring kGap(25, L' ');

struct CreditCase {
    const wchar_t* author;
    const wchar_t* host;
    std::wstring expected;
};

TEST(AboutTextsTest, CreditLineHoldsTheAuthorTwentyFiveBlanksAndTheHost) {
    const CreditCase cases[] = {
        {L"Иван", L"example.org", kAuthorLead + L"Иван" + kGap + L"example.org"},
        {L"", L"h", kAuthorLead + kGap + L"h"},
        {L"A  B", L"", kAuthorLead + L"A  B" + kGap},
    };
    for (const CreditCase& c : cases) {
        EXPECT_EQ(std::wstring(ComposeAboutCredit(c.author, c.host).data()), c.expected);
    }
}

TEST(AboutTextsTest, TitleQuotesTheCaptionRightAfterTheFullStops) {
    EXPECT_EQ(std::wstring(ComposeAboutTitle(L"Vitrell v1.0").data()), L"About...\"Vitrell v1.0\"");
    EXPECT_EQ(std::wstring(ComposeAboutTitle(L"").data()), L"About...\"\"");
}

TEST(AboutTextsTest, FirstTextForTheShellIsTitleHashProduct) {
    EXPECT_EQ(std::wstring(ComposeAboutApp(L"About...\"X\"", L"P").data()), L"About...\"X\"#P");
}

TEST(AboutTextsTest, AddressIsHttpAndTheHost) {
    EXPECT_EQ(std::wstring(ComposeHomePageAddress(L"vitrell.example").data()), L"http://vitrell.example");
}

TEST(AboutTextsTest, TooLongATextIsCutAndStillEnds) {
    const std::wstring longPart(kComposedTextCapacity + 50, L'x');
    const ComposedText text = JoinText({L"ab", longPart, L"cd"});
    const std::wstring result = text.data();
    EXPECT_EQ(result.size(), kComposedTextCapacity - 1);
    EXPECT_EQ(result.substr(0, 3), L"abx");
    EXPECT_EQ(text.back(), L'\0');
}
}  // namespace
