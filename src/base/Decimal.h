#pragma once
// A value's decimal digits, most significant first: no sign, no leading
// zeros, "0" for zero. Plain values: no window system.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

struct DecimalDigits {
    std::array<char, 10> digits{};  // enough for any 32-bit value
    std::size_t size = 0;

    constexpr std::string_view View() const { return {digits.data(), size}; }
};

DecimalDigits ToDecimal(std::uint32_t value);
