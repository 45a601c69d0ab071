// Composition of the about box's texts and of the link's address.
#include <gtest/gtest.h>

#include <string>

#include "tray/AboutTexts.h"

namespace {
const std::string kAuthorLead = "\xC0\xE2\xF2\xEE\xF0: ";  // "Автор: " in Windows-1251
const std::string kGap(25, ' ');

struct CreditCase {
    const char* author;
    const char* host;
    std::string expected;
};

TEST(AboutTextsTest, CreditLineHoldsTheAuthorTwentyFiveBlanksAndTheHost) {
    // The gap is fixed at 25 blanks and does not depend on its neighbours: it stays whole when
    // author or host is empty, and blanks inside the author's name are kept.
    const CreditCase cases[] = {
        {"\xC8\xE2\xE0\xED", "example.org", kAuthorLead + "\xC8\xE2\xE0\xED" + kGap + "example.org"},
        {"", "h", kAuthorLead + kGap + "h"},
        {"A  B", "", kAuthorLead + "A  B" + kGap},
    };
    for (const CreditCase& c : cases) {
        EXPECT_EQ(std::string(ComposeAboutCredit(c.author, c.host).data()), c.expected);
    }
}

TEST(AboutTextsTest, TitleQuotesTheCaptionRightAfterTheFullStops) {
    EXPECT_EQ(std::string(ComposeAboutTitle("Vitrell v1.0").data()), "About...\"Vitrell v1.0\"");
    EXPECT_EQ(std::string(ComposeAboutTitle("").data()), "About...\"\"");
}

TEST(AboutTextsTest, FirstTextForTheShellIsTitleHashProduct) {
    // ShellAbout splits its first text at '#', so the separator stands between title and product
    // with no blanks around it.
    EXPECT_EQ(std::string(ComposeAboutApp("About...\"X\"", "P").data()), "About...\"X\"#P");
}

TEST(AboutTextsTest, AddressIsHttpAndTheHost) {
    EXPECT_EQ(std::string(ComposeHomePageAddress("vitrell.example").data()), "http://vitrell.example");
}

TEST(AboutTextsTest, TooLongATextIsCutAndStillEnds) {
    // This part alone exceeds the capacity, so the cut falls inside it and "cd" never appears. One
    // place is reserved for the terminator, which leaves capacity - 1 characters, and the last
    // array element must be zero.
    const std::string longPart(kComposedTextCapacity + 50, 'x');
    const ComposedText text = JoinText({"ab", longPart, "cd"});
    const std::string result = text.data();
    EXPECT_EQ(result.size(), kComposedTextCapacity - 1);
    EXPECT_EQ(result.substr(0, 3), "abx");
    EXPECT_EQ(text.back(), '\0');
}
}  // namespace
