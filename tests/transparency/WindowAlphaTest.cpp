// SetWindowAlpha on real windows, and the "&Test" button that applies the
// level to the program's own window.
#include "transparency/WindowAlpha.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "FormFixture.h"
#include "support/WindowTesting.h"
#include "window/Handles.h"

namespace {
using namespace transparency_test;

class TestButtonTest : public FormFixture {};

struct Layered {
    bool ok;
    BYTE alpha;
    DWORD flags;
};

Layered LayeredAttributes(HWND window) {
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    const bool ok = GetLayeredWindowAttributes(window, &key, &alpha, &flags) != FALSE;
    return Layered{ok, alpha, flags};
}

DWORD ExStyle(HWND window) {
    return static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
}

struct AlphaCase {
    const char* name;
    DWORD exStyle;
    DWORD attributesBefore;  // layered already with these flags, key RGB(1, 2, 3) and alpha 10
    BYTE alpha;
};

constexpr AlphaCase kAlphaCases[] = {
    {"plain window", 0, 0, 204},
    {"tool window on top that accepts files", WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_ACCEPTFILES, 0, 0},
    {"layered tool window with a colour key", WS_EX_LAYERED | WS_EX_TOOLWINDOW, LWA_COLORKEY | LWA_ALPHA, 128},
    {"layered window with only a colour key", WS_EX_LAYERED, LWA_COLORKEY, 60},
    {"window an earlier level made layered", WS_EX_LAYERED, LWA_ALPHA, 90},
    {"application window at level 0", WS_EX_APPWINDOW | WS_EX_CONTEXTHELP, 0, 255},
};

TEST(SetWindowAlphaTest, AddsLayeredKeepsTheOtherBitsAndSetsOnlyTheAlpha) {
    for (const AlphaCase& c : kAlphaCases) {
        SCOPED_TRACE(c.name);
        UniqueHwnd window(CreateTestWindow(c.exStyle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, c.name));
        ASSERT_TRUE(window);
        if (c.attributesBefore) {
            ASSERT_TRUE(SetLayeredWindowAttributes(window.get(), RGB(1, 2, 3), 10, c.attributesBefore));
        }
        const DWORD before = ExStyle(window.get());

        SetWindowAlpha(c.alpha, window.get());

        EXPECT_EQ(ExStyle(window.get()), before | WS_EX_LAYERED);
        const Layered after = LayeredAttributes(window.get());
        ASSERT_TRUE(after.ok);
        EXPECT_EQ(after.alpha, c.alpha);
        EXPECT_EQ(after.flags, DWORD{LWA_ALPHA}) << "the colour key is dropped";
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
        ASSERT_FALSE(LayeredAttributes(window.Handle()).ok);
        const DWORD before = ExStyle(window.Handle());

        for (BYTE alpha : {BYTE{204}, BYTE{0}, BYTE{255}}) SetWindowAlpha(alpha, window.Handle());

        EXPECT_EQ(ExStyle(window.Handle()), before);
        EXPECT_FALSE(LayeredAttributes(window.Handle()).ok);
        EXPECT_TRUE(window.Draw()) << "UpdateLayeredWindow fails with " << GetLastError();
    }
}

// Neither window 0 nor a window that no longer exists changes anything, and
// nothing is reported.
TEST(SetWindowAlphaTest, ZeroAndDestroyedWindowsChangeNothingAndShowNoMessage) {
    UniqueHwnd bystander(CreateTestWindow(WS_EX_TOOLWINDOW, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "bystander"));
    ASSERT_TRUE(bystander);
    UniqueHwnd closed(CreateTestWindow(0, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "closed"));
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
    EXPECT_FALSE(LayeredAttributes(bystander.get()).ok);
    EXPECT_EQ(ExStyle(GetDesktopWindow()), desktopBefore);
    EXPECT_EQ(ThreadWindowsOfClass("#32770"), 0) << "no message box";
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
        const Layered first = LayeredAttributes(Main());
        EXPECT_EQ(styleAfterFirst, before | WS_EX_LAYERED);
        ASSERT_TRUE(first.ok);
        EXPECT_EQ(first.alpha, 255 - level);
        EXPECT_EQ(first.flags, DWORD{LWA_ALPHA});

        SendMessageA(TestButton(), BM_CLICK, 0, 0);
        const Layered second = LayeredAttributes(Main());
        EXPECT_EQ(ExStyle(Main()), styleAfterFirst);
        EXPECT_EQ(second.ok, first.ok);
        EXPECT_EQ(second.alpha, first.alpha);
        EXPECT_EQ(second.flags, first.flags);
    }
    EXPECT_TRUE(IsWindowVisible(Main())) << "the window stays shown, only its alpha changes";
}
}  // namespace
