// Composition of the about box's first text; the others are composed by
// the compiler (base/Texts.cpp), and the about box's tests read them.
#include <gtest/gtest.h>

#include <string>

#include "tray/AboutTexts.h"

namespace {
TEST(AboutTextsTest, FirstTextForTheShellIsTitleHashProduct) {
    EXPECT_EQ(std::wstring(ComposeAboutApp(L"About...\"X\"", L"P").data()), L"About...\"X\"#P");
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
