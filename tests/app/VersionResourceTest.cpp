// The exe's version resource as the shell's Details tab reads it: the file
// and product versions, and the texts under the translation it names.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/ProcessTesting.h"

namespace {
// The whole version resource, as the shell asks for it; empty when the file
// has none.
std::vector<char> VersionInfo() {
    const std::string exe = VitrellExe();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoA(exe.c_str(), 0, size, data.data())) data.clear();
    return data;
}

// The project's version, such as "1.0.0", as four numbers; the missing ones 0.
std::array<WORD, 4> ProjectVersion() {
    std::array<unsigned, 4> parts{};
    std::sscanf(VITRELL_VERSION, "%u.%u.%u.%u", &parts[0], &parts[1], &parts[2], &parts[3]);
    return {static_cast<WORD>(parts[0]), static_cast<WORD>(parts[1]), static_cast<WORD>(parts[2]),
            static_cast<WORD>(parts[3])};
}

DWORD High(const std::array<WORD, 4>& version) {
    return static_cast<DWORD>(MAKELONG(version[1], version[0]));
}

DWORD Low(const std::array<WORD, 4>& version) {
    return static_cast<DWORD>(MAKELONG(version[3], version[2]));
}

TEST(VersionResourceTest, FileAndProductVersionsAreTheProjectsInAnApplication) {
    std::vector<char> data = VersionInfo();
    ASSERT_FALSE(data.empty()) << "no version resource: " << GetLastError();
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof *fixed);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);

    const std::array<WORD, 4> version = ProjectVersion();
    EXPECT_EQ(fixed->dwFileVersionMS, High(version));
    EXPECT_EQ(fixed->dwFileVersionLS, Low(version));
    EXPECT_EQ(fixed->dwProductVersionMS, High(version));
    EXPECT_EQ(fixed->dwProductVersionLS, Low(version));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask & VS_FF_DEBUG,
              VITRELL_DEBUG_BUILD ? static_cast<DWORD>(VS_FF_DEBUG) : 0u);
}

struct Translation {
    WORD language;
    WORD codePage;
};

TEST(VersionResourceTest, TextsNameTheProductItsVersionAndItsAuthors) {
    std::vector<char> data = VersionInfo();
    ASSERT_FALSE(data.empty()) << "no version resource: " << GetLastError();
    Translation* translations = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length));
    ASSERT_EQ(length, sizeof(Translation)) << "one translation";
    EXPECT_EQ(translations[0].language, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    EXPECT_EQ(translations[0].codePage, 1200) << "UTF-16";

    // The texts are looked up where the translation points, as the shell does.
    char block[32];
    std::snprintf(block, sizeof block, "\\StringFileInfo\\%04x%04x\\", translations[0].language,
                  translations[0].codePage);
    // One text to a line: the formatter would fill each line with as many as
    // fit.
    // clang-format off
    const struct {
        const char* name;
        std::string expected;
    } texts[] = {
        {"ProductName", "Vitrell"},
        {"ProductVersion", VITRELL_VERSION},
        {"FileVersion", VITRELL_VERSION},
        {"FileDescription", "Vitrell"},
        {"CompanyName", "The Vitrell authors"},
        {"LegalCopyright", "Copyright (C) 2026-2027 The Vitrell authors"},
        {"OriginalFilename", "Vitrell.exe"},
        {"InternalName", "Vitrell"},
    };
    // clang-format on
    for (const auto& text : texts) {
        char* value = nullptr;
        UINT characters = 0;
        const std::string path = block + std::string(text.name);
        ASSERT_TRUE(VerQueryValueA(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &characters))
            << text.name;
        EXPECT_EQ(std::string(value, strnlen(value, characters)), text.expected) << text.name;
    }
}
}  // namespace
