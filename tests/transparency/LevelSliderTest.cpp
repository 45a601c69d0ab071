// The level slider and the percentage label, driven through the real window:
// keys, mouse and scroll notifications as the trackbar itself produces them.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Form1.h"
#include "support/Files.h"
#include "support/FormFixture.h"
#include "support/OwnedHandles.h"
#include "support/WindowTesting.h"
#include "window/TrackBar.h"

namespace {
class LevelSliderTest : public FormFixture {};

// The scroll notifications sent on this thread while a hook is set.
int scrollNotifications = 0;

LRESULT CALLBACK CountScrollNotifications(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && (sent->message == WM_HSCROLL || sent->message == WM_VSCROLL)) ++scrollNotifications;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct SetupCase {
    const char* name;
    bool settingsFile;   // false: no settings path at all
    const char* stored;  // the file's bytes; null: missing, as on a first start
    unsigned position;
};

// The slider as CreateForm1 leaves it, set for the levels, before and after
// a stored level is loaded; setting it up refreshes nothing through a scroll
// notification. (Its class, place and style: ControlTest.)
class LevelSliderSetupTest : public FormFixture, public testing::WithParamInterface<SetupCase> {
protected:
    void SetUp() override { scrollNotifications = 0; }  // the test builds the form
};

TEST_P(LevelSliderSetupTest, CreateForm1LeavesTheSliderSetForTheLevelWithoutAScrollNotification) {
    const SetupCase& c = GetParam();
    if (c.stored) WriteFileBytes(settingsPath_, c.stored);
    UniqueHook hook(SetWindowsHookExA(WH_CALLWNDPROC, &CountScrollNotifications, nullptr, GetCurrentThreadId()));
    ASSERT_TRUE(hook);
    BuildForm(c.settingsFile ? settingsPath_.c_str() : nullptr);
    hook.reset();

    const HWND slider = Slider();
    EXPECT_EQ(SendMessageA(slider, TBM_GETTOOLTIPS, 0, 0), 0);
    EXPECT_EQ(SendMessageA(slider, TBM_GETRANGEMIN, 0, 0), 0);
    EXPECT_EQ(SendMessageA(slider, TBM_GETRANGEMAX, 0, 0), 255);
    EXPECT_EQ(SendMessageA(slider, TBM_GETLINESIZE, 0, 0), 1);
    EXPECT_EQ(SendMessageA(slider, TBM_GETPAGESIZE, 0, 0), 2);
    EXPECT_EQ(SendMessageA(slider, TBM_GETTHUMBLENGTH, 0, 0), 16);
    EXPECT_EQ(SendMessageA(slider, TBM_GETNUMTICS, 0, 0), 256) << "a mark at every level";
    EXPECT_EQ(SendMessageA(slider, TBM_GETSELSTART, 0, 0), 0) << "no selection range";
    EXPECT_EQ(SendMessageA(slider, TBM_GETSELEND, 0, 0), 0) << "no selection range";
    EXPECT_EQ(Position(), c.position);
    EXPECT_EQ(scrollNotifications, 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, LevelSliderSetupTest,
                         testing::Values(SetupCase{"WithoutASettingsFile", false, nullptr, 51},
                                         SetupCase{"OnAFirstStart", true, nullptr, 52},
                                         SetupCase{"WithAStoredLevel", true, "200\r\n", 200}),
                         [](const testing::TestParamInfo<SetupCase>& info) { return info.param.name; });

TEST_F(LevelSliderTest, PositionSetByTheProgramLeavesTheLabelAlone) {
    // The caption is saved rather than assumed, so the test holds whatever the form shows at the
    // start.
    const std::string before = PercentText();
    SetPosition(200);
    PumpMessages();
    EXPECT_EQ(Position(), 200u);
    EXPECT_EQ(PercentText(), before);

    // ShowLevelPercent takes the position the slider has now: 200 / 255 * 100 is 78.43, shown as
    // "78 %".
    Form1->ShowLevelPercent();
    EXPECT_EQ(PercentText(), "78 %");
}

struct KeyCase {
    const char* name;
    unsigned start;
    WPARAM key;
    unsigned end;
};

constexpr KeyCase kKeys[] = {
    {"Right", 100, VK_RIGHT, 101},
    {"Left", 100, VK_LEFT, 99},
    {"Down", 100, VK_DOWN, 101},
    {"Up", 100, VK_UP, 99},
    {"PageDown", 100, VK_NEXT, 102},
    {"PageUp", 100, VK_PRIOR, 98},
    {"Home", 100, VK_HOME, 0},
    {"End", 100, VK_END, 255},
    {"Left from 1", 1, VK_LEFT, 0},
    {"PageUp from 1", 1, VK_PRIOR, 0},
    {"PageDown from 254", 254, VK_NEXT, 255},
    {"Right at 255", 255, VK_RIGHT, 255},
    {"Left at 0", 0, VK_LEFT, 0},
};

// The trackbar answers a key with its own WM_HSCROLL to the group box, and
// the key's release with the end-of-tracking notification.
TEST_F(LevelSliderTest, KeysMoveTheSliderAndEveryNotificationRefreshesTheLabel) {
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.name);
        SetPosition(c.start);
        // No caption is ever "?", so finding a number afterwards proves that the label was written
        // again, even when the new text equals the one it had before.
        SetWindowTextA(Percent(), "?");

        SendMessageA(Slider(), WM_KEYDOWN, c.key, 1);
        EXPECT_EQ(Position(), c.end);
        // A key that cannot move the slider, such as right at 255, is not required to refresh the
        // label on the press. The release below must do so in every case.
        if (c.end != c.start) {
            EXPECT_EQ(PercentText(), ExpectedCaption(c.end));
        }

        SetWindowTextA(Percent(), "?");
        // The lParam is that of a real key release: repeat count 1 in the low word, with bit 30
        // (key was down) and bit 31 (key is going up) set.
        SendMessageA(Slider(), WM_KEYUP, c.key, 0xC0000001);
        EXPECT_EQ(PercentText(), ExpectedCaption(c.end));
    }
}

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Mouse messages carry client coordinates in lParam, x in the low word and y in the high word.
LPARAM At(POINT p) {
    return MAKELPARAM(p.x, p.y);
}

RECT ThumbRect(HWND slider) {
    RECT r{};
    SendMessageA(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r;
}

TEST_F(LevelSliderTest, DraggingTheThumbRefreshesTheLabelAtEveryMovement) {
    form_->Show();
    SetPosition(20);
    // The thumb's rectangle depends on the position, so it is read after SetPosition. Pressing at
    // its centre makes sure that the press grips the thumb and does not land in the channel, where
    // it would page.
    POINT p = Centre(ThumbRect(Slider()));
    SendMessageA(Slider(), WM_LBUTTONDOWN, MK_LBUTTON, At(p));

    unsigned last = Position();
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE("movement " + std::to_string(step + 1));
        SetWindowTextA(Percent(), "?");
        // Each step has to be wide enough to reach a higher level, because the check below demands
        // a strict increase. Six steps cover 150 pixels to the right, and the low start at 20
        // leaves room for them.
        p.x += 25;
        SendMessageA(Slider(), WM_MOUSEMOVE, MK_LBUTTON, At(p));
        EXPECT_GT(Position(), last) << "the thumb follows the mouse";
        EXPECT_EQ(PercentText(), ExpectedCaption(Position())) << "refreshed before the button is released";
        last = Position();
    }

    SetWindowTextA(Percent(), "?");
    // The release happens at the point of the last movement, so the position must stay, yet the
    // label must still be written once more.
    SendMessageA(Slider(), WM_LBUTTONUP, 0, At(p));
    EXPECT_EQ(Position(), last);
    EXPECT_EQ(PercentText(), ExpectedCaption(last));
}

TEST_F(LevelSliderTest, ClicksInTheChannelPageByTwo) {
    form_->Show();
    RECT channel{};
    SendMessageA(Slider(), TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    const int y = Centre(ThumbRect(Slider())).y;

    struct Click {
        const char* name;
        int x;
        unsigned end;
    };
    const Click clicks[] = {{"right of the thumb", channel.right - 3, 102},
                            {"left of the thumb", channel.left + 3, 98}};
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.name);
        SetPosition(100);
        SetWindowTextA(Percent(), "?");
        SendMessageA(Slider(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, y));
        SendMessageA(Slider(), WM_LBUTTONUP, 0, MAKELPARAM(c.x, y));
        EXPECT_EQ(Position(), c.end);
        EXPECT_EQ(PercentText(), ExpectedCaption(c.end));
    }
}

// Whatever the code, a notification from the slider refreshes the label; a
// scroll message that names no slider does not.
TEST_F(LevelSliderTest, EveryScrollCodeFromTheSliderRefreshesTheLabel) {
    struct ScrollCase {
        UINT message;
        WORD code;
        bool fromSlider;
        bool refreshes;
    };
    const ScrollCase cases[] = {
        {WM_HSCROLL, TB_LINEUP, true, true},        {WM_HSCROLL, TB_LINEDOWN, true, true},
        {WM_HSCROLL, TB_PAGEUP, true, true},        {WM_HSCROLL, TB_PAGEDOWN, true, true},
        {WM_HSCROLL, TB_THUMBPOSITION, true, true}, {WM_HSCROLL, TB_THUMBTRACK, true, true},
        {WM_HSCROLL, TB_TOP, true, true},           {WM_HSCROLL, TB_BOTTOM, true, true},
        {WM_HSCROLL, TB_ENDTRACK, true, true},      {WM_HSCROLL, 0x1234, true, true},
        {WM_VSCROLL, TB_ENDTRACK, true, true},      {WM_HSCROLL, TB_ENDTRACK, false, false},
    };
    unsigned level = 10;
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE((c.message == WM_HSCROLL ? "WM_HSCROLL code " : "WM_VSCROLL code ") + std::to_string(c.code) +
                     (c.fromSlider ? " from the slider" : " from no control"));
        level += 17;
        SetPosition(level);
        SetWindowTextA(Percent(), "?");
        const LPARAM source = c.fromSlider ? reinterpret_cast<LPARAM>(Slider()) : 0;
        SendMessageA(Group(), c.message, MAKEWPARAM(c.code, level), source);
        EXPECT_EQ(PercentText(), c.refreshes ? ExpectedCaption(level) : "?");
    }
}

TEST_F(LevelSliderTest, LabelShowsTheRoundedPercentOfEveryLevel) {
    for (unsigned level = 0; level <= 255; ++level) {
        SetPosition(level);
        // SetPosition alone does not touch the label, so each level needs this notification before
        // its caption can be compared.
        SendMessageA(Group(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, level), reinterpret_cast<LPARAM>(Slider()));
        EXPECT_EQ(PercentText(), ExpectedCaption(level)) << "level " << level;
    }
}
}  // namespace
