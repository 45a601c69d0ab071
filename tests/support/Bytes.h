#pragma once
// Texts as bytes, for failure messages.
#include <string>
#include <string_view>

// The bytes of a text, written as \xNN where they are not printable ASCII
// (and for the backslash itself), so that a failed comparison shows them.
std::string Escaped(const std::string& bytes);

// A UTF-16 text as UTF-8, the encoding of the tests' own literals, so that
// "Опции" in a test compares with what a wide function answered.
std::string Utf8(std::wstring_view text);
