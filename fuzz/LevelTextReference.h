#pragma once
#include <string_view>

// The level as the former parser read it; exact for texts under a million
// characters, since it caps the exponent there.
unsigned FormerLevelOf(std::string_view text);
