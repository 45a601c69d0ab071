// The text of the run-time error report.
#include "settings/RuntimeErrorText.h"

#include <gtest/gtest.h>

namespace {
TEST(RuntimeErrorTextTest, CodeEndsAtCharacter17OrIsWrittenInFull) {
    const struct {
        std::uint32_t code;
        std::uint32_t check;
        const wchar_t* text;
    } cases[] = {
        {5, 0x0305, L"Runtime error   5 at 00000305"},
        {32, 0x0201, L"Runtime error  32 at 00000201"},
        {206, 0x0405, L"Runtime error 206 at 00000405"},
        {0, 0xABCDEF01, L"Runtime error   0 at ABCDEF01"},
        {1175, 0x0405, L"Runtime error 1175 at 00000405"},
        {12345, 0x0101, L"Runtime error 12345 at 00000101"},
        {4294967295u, 0xFFFFFFFFu, L"Runtime error 4294967295 at FFFFFFFF"},
    };
    for (const auto& c : cases) EXPECT_STREQ(FormatRuntimeErrorText(c.code, c.check).data(), c.text) << c.code;
}
}  // namespace
