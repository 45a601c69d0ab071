#pragma once
// Texts as the tests' own literals hold them.
#include <string>
#include <string_view>

// A UTF-16 text as UTF-8, the encoding of the tests' own literals, so that
// "Опции" in a test compares with what a wide function answered.
std::string Utf8(std::wstring_view text);
