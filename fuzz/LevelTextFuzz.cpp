// Any bytes as the start of the settings file. The level text the program
// takes from them, however the file is split into reads, and the level it
// reads from any text, must be those that the file format's rules give,
// worked out apart (LevelTextReference.cpp). A level text is too short for
// a double to round it wrong, so there the C library's strtod must agree
// too, where the text holds nothing but what numbers are made of.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "LevelTextReference.h"
#include "settings/LevelText.h"

namespace {
[[noreturn]] void Fail(const char* what, std::string_view text, unsigned level, unsigned expected) {
    std::fprintf(stderr, "%s: level %u, %u expected, for \"", what, level, expected);
    for (unsigned char c : text) std::fprintf(stderr, c >= 0x20 && c < 0x7F ? "%c" : "\\x%02X", c);
    std::fprintf(stderr, "\"\n");
    std::abort();
}

std::string LevelTextOf(std::string_view bytes, std::size_t block) {
    FirstLineReader reader;
    for (std::size_t at = 0; at < bytes.size(); at += block) {
        if (reader.Take(bytes.substr(at, block))) break;
    }
    return std::string(reader.LevelText());
}

// The level by strtod; false when the text holds anything else than what
// numbers are made of, or starts with no number.
bool StrtodLevel(std::string_view text, unsigned& level) {
    const std::string number(text.substr(0, text.find('\0')));
    if (number.find_first_not_of("0123456789+-.eE ") != std::string::npos) return false;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str()) return false;
    level = static_cast<unsigned>(std::nearbyint(std::clamp(value, 0.0, 255.0)));
    return true;
}

unsigned ExpectLevel(std::string_view text) {
    const unsigned level = ParseLevelText(text);
    const unsigned expected = ReferenceLevel(text);
    if (level != expected) Fail("differs from the rules", text, level, expected);
    return level;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ExpectLevel(bytes);

    const std::string text = LevelTextOf(bytes, 128);
    if (text != ReferenceLevelText(bytes)) Fail("not the first line's start", text, 0, 0);
    if (LevelTextOf(bytes, 1) != text || LevelTextOf(bytes, 3) != text) Fail("depends on the reads", text, 0, 0);
    const unsigned level = ExpectLevel(text);
    unsigned byStrtod = 0;
    if (StrtodLevel(text, byStrtod) && level != byStrtod) Fail("differs from strtod", text, level, byStrtod);
    return 0;
}
