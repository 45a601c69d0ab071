#pragma once
// The settings file's rules written out a second time, apart from the
// program's parser and in another way, so that the fuzz run can hold the
// one against the other.
#include <string>
#include <string_view>

// The level text of a file that starts with `bytes`: its bytes up to the
// first CR or Ctrl-Z, at most ten.
std::string ReferenceLevelText(std::string_view bytes);

// The level 0..255 a level text stands for.
unsigned ReferenceLevel(std::string_view text);
