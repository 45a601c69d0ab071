// The few functions of the C library that the product and its compilers
// call, its own: copies and fills (which the compilers call for larger
// objects), comparisons, searches and lengths (std::string_view's and
// std::wstring_view's; mingw-w64's headers have the wide comparison and
// search inline), so that the executable imports nothing from msvcrt.dll.
// They are as short as they can be: what they handle is a few hundred bytes
// at most.
//
// The file is compiled without built-ins and outside link-time optimisation
// (src/app/CMakeLists.txt): a compiler that saw these loops as a copy or a
// fill would make them call themselves, and a definition inside the
// optimised whole could be dropped before the code generator asks for it.
#include <cstddef>
#include <cstring>
#include <cwchar>

extern "C" {
void* memcpy(void* to, const void* from, std::size_t count) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    while (count--) *out++ = *in++;
    return to;
}

void* memmove(void* to, const void* from, std::size_t count) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    if (out <= in) return memcpy(to, from, count);
    while (count--) out[count] = in[count];
    return to;
}

void* memset(void* to, int value, std::size_t count) {
    auto* out = static_cast<unsigned char*>(to);
    while (count--) *out++ = static_cast<unsigned char>(value);
    return to;
}

int memcmp(const void* left, const void* right, std::size_t count) {
    const auto* a = static_cast<const unsigned char*>(left);
    const auto* b = static_cast<const unsigned char*>(right);
    for (; count; --count, ++a, ++b) {
        if (*a != *b) return *a - *b;
    }
    return 0;
}

void* memchr(const void* where, int value, std::size_t count) {
    const auto* at = static_cast<const unsigned char*>(where);
    for (; count; --count, ++at) {
        if (*at == static_cast<unsigned char>(value)) return const_cast<unsigned char*>(at);
    }
    return nullptr;
}

std::size_t strlen(const char* text) {
    const char* end = text;
    while (*end) ++end;
    return static_cast<std::size_t>(end - text);
}

int strncmp(const char* left, const char* right, std::size_t count) {
    for (; count; --count, ++left, ++right) {
        const auto a = static_cast<unsigned char>(*left);
        const auto b = static_cast<unsigned char>(*right);
        if (a != b || !a) return a - b;
    }
    return 0;
}

int strcmp(const char* left, const char* right) {
    return strncmp(left, right, static_cast<std::size_t>(-1));
}

// Past the end of the text it goes on copying the terminating zero.
char* strncpy(char* to, const char* from, std::size_t count) {
    for (char* out = to; count; --count) {
        *out++ = *from;
        if (*from) ++from;
    }
    return to;
}

std::size_t wcslen(const wchar_t* text) {
    const wchar_t* end = text;
    while (*end) ++end;
    return static_cast<std::size_t>(end - text);
}
}
