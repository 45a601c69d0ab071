// The product's own C library functions (app/CLibrary.cpp). This whole
// program is linked with them, so every test here runs on them too; these
// cases hold the ends that the rest seldom reaches.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>

namespace {
// The sign of a comparison, which is all the functions promise.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(CLibraryTest, ComparesAsUnsignedBytesUpToTheCountOrTheEnd) {
    const struct {
        const char* left;
        const char* right;
        size_t count;
        int strncmpSign;
        int memcmpSign;
    } cases[] = {
        {"abc", "abc", 3, 0, 0},  {"abc", "abd", 3, -1, -1},  {"abd", "abc", 3, 1, 1},
        {"abc", "abd", 2, 0, 0},  {"\xC0", "a", 1, 1, 1},      // bytes above 127 come after ASCII
        {"ab", "abc", 3, -1, -1}, {"a\0x", "a\0y", 3, 0, -1},  // strncmp stops at the end of the text, memcmp does not
        {"", "", 1, 0, 0},        {"x", "y", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " / " << c.right << " / " << c.count);
        EXPECT_EQ(Sign(std::strncmp(c.left, c.right, c.count)), c.strncmpSign);
        EXPECT_EQ(Sign(std::memcmp(c.left, c.right, c.count)), c.memcmpSign);
    }
    EXPECT_EQ(std::strcmp("-", "-"), 0);
    EXPECT_LT(std::strcmp("-", "--"), 0);
    EXPECT_GT(std::strcmp("b", "a"), 0);
}

TEST(CLibraryTest, MeasuresAndFindsBytes) {
    EXPECT_EQ(std::strlen(""), 0u);
    EXPECT_EQ(std::strlen("Vitrell"), 7u);
    const char bytes[] =
        "ab\0\xC0"
        "c";
    EXPECT_EQ(std::memchr(bytes, 'c', 5), bytes + 4);
    EXPECT_EQ(std::memchr(bytes, 0xC0, 5), bytes + 3);
    EXPECT_EQ(std::memchr(bytes, 'c', 4), nullptr);
    EXPECT_EQ(std::memchr(bytes, 'a', 0), nullptr);
}

TEST(CLibraryTest, CopiesAndFillsExactlyTheCount) {
    char buffer[8] = "#######";
    std::memset(buffer + 1, 'x', 3);
    EXPECT_STREQ(buffer, "#xxx###");
    std::memcpy(buffer, "abc", 2);
    EXPECT_STREQ(buffer, "abxx###");
    const size_t none = buffer[0] == 'a' ? 0 : 1;  // a count the compiler does not see as 0
    std::memset(buffer, 'z', none);
    EXPECT_STREQ(buffer, "abxx###");
}

TEST(CLibraryTest, MovesOverlappingBytesInEitherDirection) {
    char forward[] = "abcdef";
    std::memmove(forward + 2, forward, 3);
    EXPECT_STREQ(forward, "ababcf");
    char backward[] = "abcdef";
    std::memmove(backward, backward + 2, 3);
    EXPECT_STREQ(backward, "cdedef");
}

// strncpy fills the rest with zeros and leaves a text that fills the count
// without one.
TEST(CLibraryTest, CopiesATextPaddedWithZerosUpToTheCount) {
    char buffer[6];
    std::memset(buffer, '#', sizeof buffer);
    std::strncpy(buffer, "ab", 5);
    EXPECT_EQ(std::memcmp(buffer, "ab\0\0\0#", 6), 0);
    std::strncpy(buffer, "abcdefgh", 5);
    EXPECT_EQ(std::memcmp(buffer, "abcde#", 6), 0);
}
TEST(CLibraryTest, MeasuresWideTextsInCodeUnits) {
    EXPECT_EQ(std::wcslen(L""), 0u);
    EXPECT_EQ(std::wcslen(L"\x041E\x043F\x0446\x0438\x0438"), 5u);
    EXPECT_EQ(std::wcslen(L"a\xFF0E\0b"), 2u);
}
}  // namespace
