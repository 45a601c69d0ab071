#include "base/OffScreen.h"

#include <gtest/gtest.h>

namespace {
struct OffScreenCase {
    const char* name;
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
                         testing::Values(OffScreenCase{"Height768", 0, 768, 2050},
                                         OffScreenCase{"Height1080", 0, 1080, 2050},
                                         OffScreenCase{"Height2050", 0, 2050, 2050},
                                         OffScreenCase{"Height2051", 0, 2051, 2051},
                                         OffScreenCase{"Height2160", 0, 2160, 2160},
                                         // two 2160-pixel monitors stacked, the primary on top
                                         OffScreenCase{"Two2160Stacked", 0, 4320, 4320},
                                         // a monitor above the primary: only the part below counts
                                         OffScreenCase{"1080AboveThePrimary", -1080, 2160, 2050},
                                         OffScreenCase{"2160AboveThePrimary", -2160, 4320, 2160},
                                         // a monitor below a 1080-pixel primary
                                         OffScreenCase{"2160BelowA1080Primary", 0, 3240, 3240}),
                         [](const testing::TestParamInfo<OffScreenCase>& info) { return info.param.name; });
}  // namespace
