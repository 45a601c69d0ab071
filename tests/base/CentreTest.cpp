#include "base/Centre.h"

#include <gtest/gtest.h>

namespace {
struct CentreCase {
    int screen;
    int size;
    int origin;
};

class CentreOriginTest : public testing::TestWithParam<CentreCase> {};

TEST_P(CentreOriginTest, HalvesTheDifferenceTowardMinusInfinity) {
    const CentreCase c = GetParam();
    EXPECT_EQ(CentreOrigin(c.screen, c.size), c.origin);
}

INSTANTIATE_TEST_SUITE_P(Screens, CentreOriginTest,
                         testing::Values(CentreCase{1024, 322, 351}, CentreCase{768, 176, 296},
                                         CentreCase{1920, 322, 799}, CentreCase{1080, 176, 452},
                                         CentreCase{1023, 322, 350},
                                         // narrower than the window: -3 halves to -2, not -1
                                         CentreCase{319, 322, -2}, CentreCase{320, 322, -1},
                                         CentreCase{322, 322, 0}));
}  // namespace
