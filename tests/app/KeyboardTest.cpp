// The keyboard without a dialog manager: the shown main window, its keys
// dispatched as the program's own loop does (TranslateMessage and
// DispatchMessageA only).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "app/Form1.h"
#include "support/FormFixture.h"
#include "support/TestWindows.h"
#include "support/WindowTesting.h"
#include "window/Controls.h"
#include "window/Handles.h"
#include "window/MainWindow.h"
#include "window/TrackBar.h"

namespace {
struct ClickCounter {
    int clicks = 0;
    void OnClick(Control*) { ++clicks; }
};

// A key pressed and released at the window with the keyboard focus; with
// `alt`, as the system keys that Alt makes of them.
void PressKey(UINT vk, bool alt = false) {
    const HWND target = GetFocus();
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM context = alt ? (1 << 29) : 0;
    PostMessageA(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 1 | scan | context);
    PostMessageA(target, alt ? WM_SYSKEYUP : WM_KEYUP, vk, 1 | scan | context | (3u << 30));
    PumpMessages();
}

// A mouse click in the middle of `rect` of the control, as the control sees it.
void ClickAt(HWND control, const RECT& rect) {
    const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(control, WM_LBUTTONUP, 0, at);
    PumpMessages();
}

void Click(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    ClickAt(control, client);
}

class KeyboardTest : public FormFixture {
protected:
    void SetUp() override {
        BuildForm(nullptr);
        if (HasFatalFailure()) return;
        // Clicks are counted instead of hiding the window or opening boxes.
        for (Control* c : {static_cast<Control*>(Form1->TestButton), static_cast<Control*>(Form1->AboutButton),
                           static_cast<Control*>(Form1->HideButton)}) {
            BindEvent<&ClickCounter::OnClick>(static_cast<PushButton*>(c)->OnClick, &counter_);
        }
        BindEvent<&ClickCounter::OnClick>(Form1->HomePageLabel->OnClick, &counter_);
        form_->Show();
        ASSERT_TRUE(Activate(Main()));
    }

    // The keys that a dialog would give a meaning to.
    void PressDialogKeys() {
        PressKey(VK_TAB);
        PressKey(VK_RETURN);
        PressKey(VK_ESCAPE);
        PressKey('T', true);  // Alt+T: "&Test"
        // Alt+П: "&Прозрачность", as the Russian layout gives it.
        PostMessageA(GetFocus(), WM_SYSCHAR, 0xCF, 1 | (1 << 29));
        PumpMessages();
    }

    ClickCounter counter_;
};

TEST_F(KeyboardTest, NoControlTakesAKeyBeforeOneIsClicked) {
    const unsigned level = Position();
    EXPECT_EQ(GetFocus(), Main());
    PressDialogKeys();
    PressKey(VK_SPACE);
    PressKey(VK_RIGHT);
    PressKey(VK_NEXT);
    EXPECT_EQ(GetFocus(), Main());
    EXPECT_EQ(counter_.clicks, 0);
    EXPECT_EQ(Position(), level);
}

TEST_F(KeyboardTest, ClickedButtonKeepsTheFocusAndOnlySpaceClicksIt) {
    Click(TestButton());
    EXPECT_EQ(counter_.clicks, 1);
    ASSERT_EQ(GetFocus(), TestButton());

    PressDialogKeys();
    EXPECT_EQ(GetFocus(), TestButton()) << "Tab moves no focus";
    EXPECT_EQ(counter_.clicks, 1) << "Enter, Esc and the access letters click nothing";

    PressKey(VK_SPACE);
    EXPECT_EQ(counter_.clicks, 2);
}

TEST_F(KeyboardTest, LabelsTakeNoFocus) {
    Click(Form1->HomePageLabel->Handle());
    EXPECT_EQ(counter_.clicks, 1);
    EXPECT_EQ(GetFocus(), Main());
}

TEST_F(KeyboardTest, ArrowKeysMoveTheSliderOnceItHasBeenClicked) {
    const HWND slider = Slider();
    const unsigned level = Position();
    PressKey(VK_RIGHT);
    EXPECT_EQ(Position(), level);

    // On the thumb, so that the click itself moves nothing.
    RECT thumb{};
    SendMessageA(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    ClickAt(slider, thumb);
    ASSERT_EQ(GetFocus(), slider);
    ASSERT_EQ(Position(), level);

    PressKey(VK_RIGHT);
    EXPECT_EQ(Position(), level + 1);
    PressKey(VK_LEFT);
    EXPECT_EQ(Position(), level);
}

TEST_F(KeyboardTest, FocusComesBackToTheControlThatHadItLast) {
    Click(TestButton());
    ASSERT_EQ(GetFocus(), TestButton());

    const UniqueHwnd other = CreateTestWindow("other", 0);
    ASSERT_TRUE(Activate(other.get()));
    EXPECT_NE(GetFocus(), TestButton());

    ASSERT_TRUE(Activate(Main()));
    EXPECT_EQ(GetFocus(), TestButton());
}
}  // namespace
