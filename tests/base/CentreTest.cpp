#include "base/Centre.h"

#include <gtest/gtest.h>

namespace {
struct CentreCase {
    const char* name;
    int screen;
    int size;
    int origin;
};

class CentreOriginTest : public testing::TestWithParam<CentreCase> {};

TEST_P(CentreOriginTest, HalvesTheDifferenceTowardMinusInfinity) {
    const CentreCase c = GetParam();
    EXPECT_EQ(CentreOrigin(c.screen, c.size), c.origin);
}

// One case to a line, as a table: the formatter would fill each line with as
// many cases as fit.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, CentreOriginTest,
                         testing::Values(CentreCase{"WidthOn1024", 1024, 322, 351},
                                         CentreCase{"HeightOn768", 768, 176, 296},
                                         CentreCase{"WidthOn1920", 1920, 322, 799},
                                         CentreCase{"HeightOn1080", 1080, 176, 452},
                                         CentreCase{"OddDifference", 1023, 322, 350},
                                         // narrower than the window: -3 halves to -2, not -1
                                         CentreCase{"ThreeNarrower", 319, 322, -2},
                                         CentreCase{"TwoNarrower", 320, 322, -1},
                                         CentreCase{"AsWide", 322, 322, 0}),
                         [](const testing::TestParamInfo<CentreCase>& info) { return info.param.name; });
// clang-format on
}  // namespace
