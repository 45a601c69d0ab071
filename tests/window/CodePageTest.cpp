// The code page the tests run under, where CTest names one: the text tests
// prove nothing under another than the one their run is for.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
TEST(CodePageTest, IsTheOneTheRunAskedFor) {
    char value[16] = {};
    const DWORD length = GetEnvironmentVariableA("VITRELL_CODE_PAGE", value, sizeof value);
    if (length == 0 || length >= sizeof value) GTEST_SKIP() << "no code page named";
    EXPECT_EQ(GetACP(), std::strtoul(value, nullptr, 10));
}
}  // namespace
