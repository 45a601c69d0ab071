// Any bytes as the start of the settings file. The level read from them is
// always 0..255; the level text is at most ten bytes of the first line,
// however the file is split into reads; and a number is read as the C
// library reads it, clamped, then rounded half to even. On every input the
// parser agrees with the former one.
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
// The former parser caps its exponent at a million, so it is exact only for
// texts well short of that; fuzz inputs are far shorter still.
constexpr std::size_t kFormerExactLength = 900000;

[[noreturn]] void Fail(const char* what, std::string_view text, unsigned level) {
    std::fprintf(stderr, "%s: level %u for \"", what, level);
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

// The level by strtod, for texts of nothing but what numbers are made of;
// false when there is no such text or no number at its start.
bool ReferenceLevel(std::string_view text, unsigned& level) {
    const std::string number(text.substr(0, text.find('\0')));
    if (number.find_first_not_of("0123456789+-.eE ") != std::string::npos) return false;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str()) return false;
    level = static_cast<unsigned>(std::nearbyint(std::clamp(value, 0.0, 255.0)));
    return true;
}

void ExpectFormerLevel(std::string_view text, unsigned level) {
    if (text.size() >= kFormerExactLength) return;
    const unsigned former = FormerLevelOf(text);
    if (level != former) {
        std::fprintf(stderr, "the former parser reads %u\n", former);
        Fail("differs from the former parser", text, level);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const unsigned anyLength = ParseLevelText(bytes);
    if (anyLength > 255) Fail("out of range", bytes, anyLength);
    ExpectFormerLevel(bytes, anyLength);

    const std::string text = LevelTextOf(bytes, 128);
    if (text.size() > kLevelTextLength || text.find_first_of("\r\x1A") != std::string::npos ||
        bytes.substr(0, text.size()) != text) {
        Fail("not the first line's start", text, 0);
    }
    if (LevelTextOf(bytes, 1) != text || LevelTextOf(bytes, 3) != text) Fail("depends on the reads", text, 0);

    const unsigned level = ParseLevelText(text);
    if (level > 255) Fail("out of range", text, level);
    ExpectFormerLevel(text, level);
    unsigned expected = 0;
    if (ReferenceLevel(text, expected)) {
        if (level != expected) Fail("differs from strtod", text, level);
    } else if (text.find_first_not_of("0123456789+-.eE ") == std::string::npos && level != 0 &&
               level != kDefaultLevel) {
        Fail("no number, yet neither zero nor the default", text, level);
    }
    return 0;
}
