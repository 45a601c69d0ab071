#pragma once
// Texts as bytes, for failure messages.
#include <string>

// The bytes of a text, written as \xNN where they are not printable ASCII
// (and for the backslash itself), so that a failed comparison shows them.
std::string Escaped(const std::string& bytes);
