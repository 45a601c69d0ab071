// SetWindowAlpha from this process on the window of another one: the real
// Vitrell.exe's main window stands in for the user's program. That program
// keeps its settings in the Windows directory, so this runs only in a
// throwaway Wine prefix, and a settings file it creates is removed again.
#include "transparency/WindowAlpha.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/ProcessTesting.h"
#include "support/WindowTesting.h"
#include "transparency/Level.h"

using namespace std::chrono_literals;

namespace {
TEST(OtherProcessAlphaTest, WindowOfAnotherProcessBecomesLayeredWithTheAlpha) {
    if (!UnderWine()) GTEST_SKIP() << "the program writes to the Windows directory: only in a throwaway Wine prefix";
    const std::string settings = WindowsDirectory() + "\\Vitrell.ini";
    const bool hadSettings = GetFileAttributesA(settings.c_str()) != INVALID_FILE_ATTRIBUTES;

    ChildProcess other;
    ASSERT_TRUE(other.Start(VitrellExe()));
    HWND window = other.FindWindow("VitrellForm", 10s);
    ASSERT_NE(window, nullptr);
    const LONG before = GetWindowLongA(window, GWL_EXSTYLE);

    SetWindowAlpha(AlphaForLevel(200), window);

    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE), before | WS_EX_LAYERED);
    const LayeredAttributes attributes = LayeredAttributesOf(window);
    ASSERT_TRUE(attributes.answered);
    EXPECT_EQ(attributes.alpha, 55);
    EXPECT_EQ(attributes.flags, DWORD{LWA_ALPHA});

    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(other.Wait(10s), 0u) << "the other program goes on unharmed";
    if (!hadSettings) DeleteFileA(settings.c_str());
}
}  // namespace
