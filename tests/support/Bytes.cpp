/*
 * Rewrites a text byte by byte, so a line feed comes out as \x0A and a backslash as \x5C.
 */
#include "support/Bytes.h"

#include <cstdio>

std::string Escaped(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}
