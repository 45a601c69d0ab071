// The level's arithmetic: alpha, percentage and the label's caption.
#include "transparency/Level.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace {
struct LevelCase {
    unsigned level;
    unsigned percent;
    unsigned alpha;
    const wchar_t* caption;
};

// The levels where the rounding turns, and both ends.
constexpr LevelCase kLevels[] = {
    {0, 0, 255, L"0 %"},     {1, 0, 254, L"0 %"},     {2, 1, 253, L"1 %"},    {3, 1, 252, L"1 %"},
    {51, 20, 204, L"20 %"},  {52, 20, 203, L"20 %"},  {53, 21, 202, L"21 %"}, {127, 50, 128, L"50 %"},
    {128, 50, 127, L"50 %"}, {129, 51, 126, L"51 %"}, {253, 99, 2, L"99 %"},  {254, 100, 1, L"100 %"},
    {255, 100, 0, L"100 %"},
};

TEST(LevelTest, EdgeLevelsGiveTheirPercentAlphaAndCaption) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(PercentForLevel(c.level), c.percent);
        EXPECT_EQ(AlphaForLevel(c.level), c.alpha);
        EXPECT_STREQ(FormatPercentCaption(PercentForLevel(c.level)).data(), c.caption);
    }
}

// The integer form against the rule it stands for: divide, multiply, round.
TEST(LevelTest, PercentIsLevelOver255Times100RoundedForEveryLevel) {
    for (unsigned level = 0; level <= kMaxLevel; ++level) {
        EXPECT_EQ(PercentForLevel(level), static_cast<unsigned>(std::lround(level / 255.0 * 100.0)))
            << "level " << level;
        EXPECT_EQ(AlphaForLevel(level), 255u - level) << "level " << level;
    }
}

// Beyond the control's range nothing overflows: alpha takes the low byte,
// the percentage and the caption stay exact.
TEST(LevelTest, ValuesBeyondTheRangeStayExact) {
    EXPECT_EQ(AlphaForLevel(256), 255);
    EXPECT_EQ(AlphaForLevel(0x1FF), 0);
    EXPECT_EQ(PercentForLevel(510), 200u);
    EXPECT_EQ(PercentForLevel(UINT_MAX), 1684300900u);  // UINT_MAX is 255 * 16843009
    EXPECT_STREQ(FormatPercentCaption(UINT_MAX).data(), L"4294967295 %");
    EXPECT_STREQ(FormatPercentCaption(10).data(), L"10 %");
}
}  // namespace
