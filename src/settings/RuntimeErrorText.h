#pragma once
// The text of the run-time error report. Plain values in, plain values out.
#include <array>
#include <cstdint>

// "Runtime error", the error code right-aligned so that its last digit is
// the 17th character, " at " and eight uppercase hexadecimal digits naming
// the failed check. A code too long for its three columns is written in full,
// one blank after "error".
using RuntimeErrorText = std::array<wchar_t, 40>;
RuntimeErrorText FormatRuntimeErrorText(std::uint32_t code, std::uint32_t check);
