// SetWindowAlpha on real windows, and the "&Test" button that applies the
// level to the program's own window.
#include "transparency/WindowAlpha.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/FormFixture.h"
#include "support/TestWindows.h"
#include "support/WindowTesting.h"
#include "window/Handles.h"

namespace {
class TestButtonTest : public FormFixture {};

DWORD ExStyle(HWND window) {
    return static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
}

constexpr COLORREF kKey = RGB(1, 2, 3);

struct AlphaCase {
    const char* name;
    DWORD exStyle;
    DWORD attributesBefore;  // layered already with these flags, key kKey and alpha 10
    BYTE alpha;
    DWORD flagsAfter;
    COLORREF keyAfter;
};

// clang-format off
constexpr AlphaCase kAlphaCases[] = {
    {"plain window", 0, 0, 204, LWA_ALPHA, 0},
    {"tool window on top that accepts files", WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_ACCEPTFILES, 0, 0, LWA_ALPHA, 0},
    // A skinned window's see-through colour stays see-through.
    {"layered tool window with a colour key", WS_EX_LAYERED | WS_EX_TOOLWINDOW, LWA_COLORKEY | LWA_ALPHA, 128,
     LWA_COLORKEY | LWA_ALPHA, kKey},
    {"layered window with only a colour key", WS_EX_LAYERED, LWA_COLORKEY, 60, LWA_COLORKEY | LWA_ALPHA, kKey},
    {"window an earlier level made layered", WS_EX_LAYERED, LWA_ALPHA, 90, LWA_ALPHA, 0},
    {"application window at level 0", WS_EX_APPWINDOW | WS_EX_CONTEXTHELP, 0, 255, LWA_ALPHA, 0},
};
// clang-format on

TEST(SetWindowAlphaTest, AddsLayeredKeepsTheOtherBitsAndAnyColourKeyAndSetsTheAlpha) {
    for (const AlphaCase& c : kAlphaCases) {
        SCOPED_TRACE(c.name);
        const UniqueHwnd window = CreateTestWindow(c.name, 40, c.exStyle);
        ASSERT_TRUE(window);
        if (c.attributesBefore) {
            ASSERT_TRUE(SetLayeredWindowAttributes(window.get(), kKey, 10, c.attributesBefore));
        }
        const DWORD before = ExStyle(window.get());

        SetWindowAlpha(c.alpha, window.get());

        EXPECT_EQ(ExStyle(window.get()), before | WS_EX_LAYERED);
        const LayeredAttributes after = LayeredAttributesOf(window.get());
        ASSERT_TRUE(after.answered);
        EXPECT_EQ(after.alpha, c.alpha);
        EXPECT_EQ(after.flags, c.flagsAfter);
        EXPECT_EQ(after.key, c.keyAfter);
    }
}

// A window that draws itself with per-pixel alpha answers no attributes, and
// setting any would make every later frame it draws fail: it is left alone,
// as is a layered window that has drawn no frame yet.
TEST(SetWindowAlphaTest, LeavesAWindowThatDrawsItsOwnAlphaDrawable) {
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn yet");
        PerPixelAlphaWindow window(300, drawn);
        ASSERT_NE(window.Handle(), nullptr);
        ASSERT_FALSE(LayeredAttributesOf(window.Handle()).answered);
        const DWORD before = ExStyle(window.Handle());

        for (BYTE alpha : {BYTE{204}, BYTE{0}, BYTE{255}}) SetWindowAlpha(alpha, window.Handle());

        EXPECT_EQ(ExStyle(window.Handle()), before);
        EXPECT_FALSE(LayeredAttributesOf(window.Handle()).answered);
        EXPECT_TRUE(window.Draw()) << "UpdateLayeredWindow fails with " << GetLastError();
    }
}

// Neither window 0 nor a window that no longer exists changes anything, and
// nothing is reported.
TEST(SetWindowAlphaTest, ZeroAndDestroyedWindowsChangeNothingAndShowNoMessage) {
    const UniqueHwnd bystander = CreateTestWindow("bystander", 40, WS_EX_TOOLWINDOW);
    ASSERT_TRUE(bystander);
    UniqueHwnd closed = CreateTestWindow("closed");
    ASSERT_TRUE(closed);
    const HWND stale = closed.get();
    closed.reset();
    const DWORD bystanderBefore = ExStyle(bystander.get());
    const DWORD desktopBefore = ExStyle(GetDesktopWindow());

    for (BYTE alpha : {BYTE{0}, BYTE{128}, BYTE{255}}) {
        SetWindowAlpha(alpha, nullptr);
        SetWindowAlpha(alpha, stale);
    }
    PumpMessages();

    EXPECT_FALSE(IsWindow(stale));
    EXPECT_EQ(ExStyle(bystander.get()), bystanderBefore);
    EXPECT_FALSE(LayeredAttributesOf(bystander.get()).answered);
    EXPECT_EQ(ExStyle(GetDesktopWindow()), desktopBefore);
    EXPECT_EQ(FindWindowWhere(WindowSet::OfThisThread(), [](HWND w) { return IsClass(w, "#32770"); }), nullptr)
        << "no message box";
}

// Each press applies 255 - level to the main window; a second press with
// the same level leaves it exactly as the first did.
TEST_F(TestButtonTest, TestButtonAppliesTheLevelToTheMainWindowAndAgainChangesNothing) {
    form_->Show();
    const DWORD before = ExStyle(Main());
    for (unsigned level : {51u, 0u, 255u, 128u}) {
        SCOPED_TRACE("level " + std::to_string(level));
        SetPosition(level);

        SendMessageA(TestButton(), BM_CLICK, 0, 0);
        const DWORD styleAfterFirst = ExStyle(Main());
        const LayeredAttributes first = LayeredAttributesOf(Main());
        EXPECT_EQ(styleAfterFirst, before | WS_EX_LAYERED);
        ASSERT_TRUE(first.answered);
        EXPECT_EQ(first.alpha, 255 - level);
        EXPECT_EQ(first.flags, DWORD{LWA_ALPHA});

        SendMessageA(TestButton(), BM_CLICK, 0, 0);
        const LayeredAttributes second = LayeredAttributesOf(Main());
        EXPECT_EQ(ExStyle(Main()), styleAfterFirst);
        EXPECT_EQ(second.answered, first.answered);
        EXPECT_EQ(second.alpha, first.alpha);
        EXPECT_EQ(second.flags, first.flags);
    }
    EXPECT_TRUE(IsWindowVisible(Main())) << "the window stays shown, only its alpha changes";
}
}  // namespace
