// Reading the level from the settings file's first line, and the line saved.
#include "settings/LevelText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A literal is split in two where an escape would run on into the digits
// after it ("\x1A" "52"). The formatter would put each half on a line of its
// own, so it keeps off the tables that hold such literals.

struct FileCase {
    std::string bytes;  // the file from its start
    unsigned level;
};

// The file read as the program reads it, in blocks of `block` bytes.
std::string LevelTextOf(const std::string& bytes, std::size_t block) {
    FirstLineReader reader;
    // An empty file never enters the loop, so its case shows what a reader gives that has taken
    // nothing.
    for (std::size_t at = 0; at < bytes.size(); at += block) {
        // substr shortens the last block by itself. Take returns true once the first line is
        // complete, and the rest of the file is left unread.
        if (reader.Take(std::string_view(bytes).substr(at, block))) break;
    }
    return std::string(reader.LevelText());
}

void ExpectLevels(const std::vector<FileCase>& cases) {
    for (const FileCase& c : cases) {
        SCOPED_TRACE("file " + testing::PrintToString(c.bytes));
        EXPECT_EQ(ParseLevelText(LevelTextOf(c.bytes, 128)), c.level);
    }
}

TEST(LevelTextTest, ConformingNumbersTakeTheirValueRoundedHalfToEven) {
    ExpectLevels({
        {"52", 52},
        {"52\r", 52},
        {"52\r\n", 52},
        {"   52", 52},
        {"+52", 52},
        {"052", 52},
        {"0", 0},
        {"255", 255},
        {"-5", 0},
        {"300", 255},
        {"52.5", 52},
        {"53.5", 54},
        {"52.6", 53},
        {"254.5", 254},
        {"0.5", 0},
        {"0.6", 1},
        {"1.5", 2},
        {".5", 0},
        {"5.", 5},
        {"255.5", 255},
        {"1e2", 100},
        {"2.55E2", 255},
        {"2535e-1", 254},
        {"15E-1", 2},
        {"0.0052e+4", 52},
        {"52e0", 52},
        {"25.45E1", 254},    // the tie lies past the point
        {"0.02545e4", 254},  // and past zeros that only move the point
        {"2.5e2", 250},      // the exponent goes past the last digit
        // numbers without a digit before the exponent are zero
        {".", 0},
        {"e5", 0},
        {"-.E-3", 0},
    });
}

// Wrapping or rounding too early would show here: 4294967348 kept in 32 bits would become 52, and
// 2555e-1, which is 255.5, would round to 256. A zero stays zero under a huge exponent.
TEST(LevelTextTest, ValuesOfAnySizeAreClampedBeforeRounding) {
    ExpectLevels({
        {"1e19", 255},
        {"1e400", 255},
        {"9e99999999", 255},
        {"4294967348", 255},  // 2^32 + 52
        {"3e9", 255},
        {"9999999999", 255},
        {"2555e-1", 255},
        {"255.49", 255},
        {"-1e400", 0},
        {"-4294967348", 0},
        {"-0.4", 0},
        {"-0.6", 0},
        {"1e-400", 0},
        {"0e99999999", 0},
        {"5e-1", 0},
        {"51e-1", 5},
    });
}

TEST(LevelTextTest, OtherTextsTakeTheNumberTheyStartWith) {
    // One case to a line: the formatter would fill each line with as many as
    // fit.
    // clang-format off
    ExpectLevels({
        {"52abc", 52},
        {"52\n", 52},
        {"52\nnext line", 52},
        {"5.2x", 5},
        {"-5 ", 0},
        {"52 ", 52},
        {"7\t", 7},
        {"1e", 1},
        {"1e+", 1},
        {"1.5e-", 2},
        {"12-3", 12},
        {"e5x", 0},
        {std::string("5\0" "2", 3), 5},
    });
    // clang-format on
}

// Spaces may stand before a number, but not a tab, a byte order mark or a gap after the sign. A
// lone "." gives 0 above, while ".x" and "+.\n" give the default.
TEST(LevelTextTest, TextsWithoutANumberGiveTheDefault) {
    // One case to a line: the formatter would fill each line with as many as
    // fit.
    // clang-format off
    ExpectLevels({
        {"", kDefaultLevel},
        {"\r\n77\r\n", kDefaultLevel},
        {"   ", kDefaultLevel},
        {"\t52", kDefaultLevel},
        {"\xEF\xBB\xBF" "52", kDefaultLevel},
        {"-", kDefaultLevel},
        {"+", kDefaultLevel},
        {"- 5", kDefaultLevel},
        {"--5", kDefaultLevel},
        {".x", kDefaultLevel},
        {"+.\n", kDefaultLevel},
        {"x52", kDefaultLevel},
        {std::string("\0" "52", 3), kDefaultLevel},
        {"\x1A" "52", kDefaultLevel},
    });
    // clang-format on
}

// The limit counts leading zeros and spaces too: "00000000052" is cut to "0000000005" and gives 5.
// The line with 300 spaces runs over several blocks before its end is found.
TEST(LevelTextTest, OnlyTheFirstTenCharactersOfTheFirstLineCount) {
    // One case to a line: the formatter would fill each line with as many as
    // fit.
    // clang-format off
    ExpectLevels({
        {"00000000052", 5},
        {"0000000005\r\n", 5},
        {"         52", 5},
        {"5\x1A" "2", 5},
        {"52\r\n99\r\n", 52},
        {"52\r99", 52},
        {"25" + std::string(300, ' ') + "\r\n7", 25},
    });
    // clang-format on
}

// The file gives at most ten characters; the parser is exact for any text.
TEST(LevelTextTest, LongTextsAreReadExactly) {
    const struct {
        std::string text;
        unsigned level;
    } cases[] = {
        {"0.000000000000000000000000052e27", 52},
        {"52" + std::string(30, '0') + "e-30", 52},
        {"2545" + std::string(30, '0') + "e-31", 254},   // a tie: to even
        {"2545" + std::string(30, '0') + "1e-32", 255},  // just above the tie
        {"2535" + std::string(30, '0') + "1e-32", 254},
        {"0." + std::string(40, '0') + "1", 0},
        {std::string(500, '9'), 255},
        {"-" + std::string(500, '9'), 0},
        {std::string(500, ' ') + "7", 7},
        {"1e18446744073709551616", 255},  // 2^64: any unsigned count wraps to zero
        {"1e-18446744073709551616", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseLevelText(c.text), c.level) << c.text;
}

// A long run of digits and an exponent as large cancel out, however long.
TEST(LevelTextTest, TextsOfMillionsOfCharactersAreReadExactly) {
    const std::string zeros(2000000, '0');
    const struct {
        std::string text;
        unsigned level;
        const char* what;
    } cases[] = {
        {"52" + zeros + "e-2000000", 52, "52 and two million zeros, e-2000000"},
        {"0." + zeros + "52e2000002", 52, "0., two million zeros, 52e2000002"},
        {"0." + zeros + "2545e2000003", 254, "0., two million zeros, 2545e2000003"},
        {"0." + zeros + "25451e2000003", 255, "0., two million zeros, 25451e2000003"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseLevelText(c.text), c.level) << c.what;
}

TEST(LevelTextTest, HowTheFileIsSplitIntoBlocksChangesNothing) {
    // Several short files to a line: the formatter would put each on a line
    // of its own.
    // clang-format off
    const std::vector<std::string> files = {
        "52\r\n", "00000000052\r\n", "5\x1A" "2", "123456789012345\r\n", "52\rX", "52\n7", "",
    };
    // clang-format on
    for (const std::string& file : files) {
        SCOPED_TRACE("file " + testing::PrintToString(file));
        const std::string whole = LevelTextOf(file, 128);
        EXPECT_LE(whole.size(), kLevelTextLength);
        for (std::size_t block : {1u, 2u, 3u, 10u}) EXPECT_EQ(LevelTextOf(file, block), whole) << block;
    }
}

TEST(LevelTextTest, ReadingStopsWithTheFirstLine) {
    FirstLineReader atCr;
    EXPECT_FALSE(atCr.Take("52\r")) << "an LF may still follow";
    EXPECT_TRUE(atCr.Take("\n"));
    EXPECT_EQ(atCr.LevelText(), "52");

    FirstLineReader longLine;
    EXPECT_FALSE(longLine.Take("01234567890123")) << "the rest of the line is passed over";
    EXPECT_TRUE(longLine.Take("\r\nmore"));
    EXPECT_EQ(longLine.LevelText(), "0123456789");

    // The character 0x1A ends the text at once, without a line end and without another block.
    FirstLineReader ctrlZ;
    EXPECT_TRUE(ctrlZ.Take("5\x1A"));
    EXPECT_EQ(ctrlZ.LevelText(), "5");
}

TEST(LevelLineTest, IsTheDigitsAndCrLf) {
    const struct {
        unsigned level;
        const char* line;
    } cases[] = {{0, "0\r\n"}, {5, "5\r\n"}, {52, "52\r\n"}, {100, "100\r\n"}, {255, "255\r\n"}};
    for (const auto& c : cases) EXPECT_EQ(FormatLevelLine(c.level).View(), c.line) << c.level;
}
}  // namespace
