#include "base/OffScreen.h"

#include <gtest/gtest.h>

namespace {
struct OffScreenCase {
    int virtualTop;
    int virtualHeight;
    int top;
};

class OffScreenTopTest : public testing::TestWithParam<OffScreenCase> {};

TEST_P(OffScreenTopTest, StandsBelowTheVirtualScreenAndNeverAbove2050) {
    const OffScreenCase c = GetParam();
    EXPECT_EQ(OffScreenTop(c.virtualTop, c.virtualHeight), c.top);
}

INSTANTIATE_TEST_SUITE_P(Screens, OffScreenTopTest,
                         testing::Values(OffScreenCase{0, 768, 2050}, OffScreenCase{0, 1080, 2050},
                                         OffScreenCase{0, 2050, 2050}, OffScreenCase{0, 2051, 2051},
                                         OffScreenCase{0, 2160, 2160},
                                         // two 2160-pixel monitors stacked, the primary on top
                                         OffScreenCase{0, 4320, 4320},
                                         // a monitor above the primary: only the part below counts
                                         OffScreenCase{-1080, 2160, 2050}, OffScreenCase{-2160, 4320, 2160},
                                         // a monitor below a 1080-pixel primary
                                         OffScreenCase{0, 3240, 3240}));
}  // namespace
