// The main window and its controls as CreateForm1 builds them, inside the
// test process, checked through what Windows reports about them.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Form1.h"
#include "base/Texts.h"
#include "support/FormFixture.h"
#include "support/ModalDriver.h"
#include "support/OwnedHandles.h"
#include "support/WindowTesting.h"
#include "window/Controls.h"
#include "window/MainWindow.h"
#include "window/Menu.h"
#include "window/TrackBar.h"

namespace {
// Style bits every control carries.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

// Each test, the parameterised ones of ControlTest included, gets a form built anew in SetUp and
// reads it back through window handles. A fatal failure while building keeps the test's body from
// running, so the bodies need no check of their own.
class FormTest : public FormFixture {
protected:
    // No settings path: the level is neither loaded nor saved.
    void SetUp() override { BuildForm(nullptr); }
};

// The messages are pumped before visibility is checked, so that anything building the form has
// posted has taken effect by then. The style is compared as a whole: a minimise box, a maximise
// box or WS_VISIBLE would each fail it. GW_OWNER is asked as well because GetParent reports an
// owner only for popup windows.
TEST_F(FormTest, MainWindowIsAHiddenTopLevelWindowWithOnlyTheCloseBox) {
    ASSERT_NE(Main(), nullptr);
    PumpMessages();
    EXPECT_FALSE(IsWindowVisible(Main()));
    EXPECT_EQ(ClassOf(Main()), "VitrellForm");
    EXPECT_EQ(TextOf(Main()), "Vitrell v1.0");
    EXPECT_EQ(GetParent(Main()), nullptr);
    EXPECT_EQ(GetWindow(Main(), GW_OWNER), nullptr);

    const DWORD style = static_cast<DWORD>(GetWindowLongA(Main(), GWL_STYLE));
    EXPECT_EQ(style, DWORD{WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS})
        << std::hex << style;
    // The window system adds the raised edge to every captioned window itself.
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(Main(), GWL_EXSTYLE));
    // The edge bit is masked out before the comparison, so any other extended style still fails
    // the test.
    EXPECT_EQ(exStyle & ~DWORD{WS_EX_WINDOWEDGE}, 0u) << std::hex << exStyle;

    RECT r{};
    GetWindowRect(Main(), &r);
    EXPECT_EQ(r.right - r.left, 322);
    EXPECT_EQ(r.bottom - r.top, 176);
}

TEST_F(FormTest, MenuBarIsEmptyAndColoursAndCursorAreTheSystems) {
    // The window must have a menu bar even though it holds no items, and it must be a different
    // menu from the tray's.
    const HMENU bar = GetMenu(Main());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 0);
    EXPECT_NE(bar, Form1->TrayMenu->Handle());

    // A window class may hold a system colour in place of a brush handle, stored as the colour's
    // index plus one, so the value is compared as a number. The cursor below is a shared system
    // one: loading it again gives the same handle, and nothing has to be destroyed.
    EXPECT_EQ(GetClassLongPtrA(Main(), GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrA(Main(), GCLP_HCURSOR)), LoadCursorA(nullptr, IDC_ARROW));
}

// The test display of scripts/test is 1024 x 768; other screens are covered
// by the arithmetic's own table.
TEST_F(FormTest, StandsCentredOnTheScreen) {
    if (GetSystemMetrics(SM_CXSCREEN) != 1024 || GetSystemMetrics(SM_CYSCREEN) != 768) {
        GTEST_SKIP() << "needs a screen of 1024 x 768";
    }
    RECT r{};
    GetWindowRect(Main(), &r);
    // Half of what the window leaves free on each axis: (1024 - 322) / 2 = 351 and (768 - 176) / 2
    // = 296. Adding the size gives the other two edges, 351 + 322 = 673 and 296 + 176 = 472.
    EXPECT_EQ(r.left, 351);
    EXPECT_EQ(r.top, 296);
    EXPECT_EQ(r.right, 673);
    EXPECT_EQ(r.bottom, 472);
}

// What one control must look like. The place is relative to its parent, which is the group box or
// the main window according to inGroupBox, so moving a control between the two changes its
// expected coordinates too.
struct ControlCase {
    const char* name;
    // A function rather than a pointer, since the table is set up before any test has built a
    // form. It must be called only while the fixture's form exists.
    Control* (*get)();
    bool inGroupBox;
    const char* className;
    const char* caption;  // UTF-8, as TextOf gives it; null: the home-page host
    Placement place;
    DWORD style;
};

// GoogleTest prints a failing test's parameter with this operator; without it the output would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ControlCase& c) {
    return out << c.name;
}

// A row or two to a control: the formatter keeps off, as it would put each
// field on a line of its own.
// clang-format off
const ControlCase kControls[] = {
    {"HomePageLabel", []() -> Control* { return Form1->HomePageLabel; }, false, "Static", nullptr,
     {104, 121, 105, 14}, kChild | SS_NOTIFY | SS_NOPREFIX | SS_CENTER | SS_CENTERIMAGE},
    {"LevelCaptionLabel", []() -> Control* { return Form1->LevelCaptionLabel; }, true, "Static",
     "Прозрачность окон:", {8, 16, 161, 17},
     kChild | SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE},
    {"PercentLabel", []() -> Control* { return Form1->PercentLabel; }, true, "Static", "20 %", {176, 16, 41, 17},
     kChild | SS_NOTIFY | SS_NOPREFIX | SS_RIGHT},
    // No tab stop, no tooltips, no thumb-less variant.
    {"LevelTrackBar", []() -> Control* { return Form1->LevelTrackBar; }, true, TRACKBAR_CLASSA, "", {4, 32, 301, 25},
     kChild | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | TBS_ENABLESELRANGE | TBS_FIXEDLENGTH},
    {"TestButton", []() -> Control* { return Form1->TestButton; }, true, "Button", "&Test", {13, 64, 284, 25},
     kChild | WS_TABSTOP | BS_PUSHBUTTON},
    {"AboutButton", []() -> Control* { return Form1->AboutButton; }, false, "Button", "About...",
     {8, 112, 89, 25}, kChild | WS_TABSTOP | BS_PUSHBUTTON},
    {"HideButton", []() -> Control* { return Form1->HideButton; }, false, "Button",
     "Спрятать", {216, 112, 89, 25}, kChild | WS_TABSTOP | BS_PUSHBUTTON},
};
// clang-format on

class ControlTest : public FormTest, public testing::WithParamInterface<ControlCase> {};

TEST_P(ControlTest, HasItsClassParentCaptionPlaceAndStyle) {
    const ControlCase& c = GetParam();
    const HWND control = c.get()->Handle();
    ASSERT_NE(control, nullptr);
    const HWND parent = c.inGroupBox ? Group() : Main();

    EXPECT_TRUE(IsClass(control, c.className)) << ClassOf(control);
    EXPECT_EQ(GetParent(control), parent);
    // A null caption must be replaced here, before it becomes a std::string, which cannot be made
    // from a null pointer.
    const std::string caption = c.caption ? c.caption : Utf8(texts::kHomePageHost);
    EXPECT_EQ(TextOf(control), caption);

    const RECT r = RectInParent(control);
    EXPECT_EQ(r.left, c.place.x);
    EXPECT_EQ(r.top, c.place.y);
    EXPECT_EQ(r.right - r.left, c.place.width);
    EXPECT_EQ(r.bottom - r.top, c.place.height);

    // WS_VISIBLE is expected although the form is hidden: the bit is the control's own, whereas
    // IsWindowVisible would look at its parents as well.
    const DWORD style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    EXPECT_EQ(style, c.style) << std::hex << style << " instead of " << c.style;
}

// The table's names become part of the test names, so each must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Controls, ControlTest, testing::ValuesIn(kControls),
                         [](const testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

TEST_F(FormTest, GroupBoxStandsAtTheTopTwoPixelsInFromTheClientEdges) {
    const HWND group = Group();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(IsClass(group, "Button"));
    EXPECT_EQ(GetParent(group), Main());
    EXPECT_EQ(TextOf(group), "&Прозрачность");
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(group, GWL_STYLE)), kChild | BS_GROUPBOX);

    RECT client{};
    GetClientRect(Main(), &client);
    const RECT r = RectInParent(group);
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.top, 2);
    // Two pixels are left free on either side. A client area's left edge is 0, so its right edge
    // is its width: a client 310 wide would need a box of 306.
    EXPECT_EQ(r.right - r.left, client.right - 4);
    EXPECT_EQ(r.bottom - r.top, 103);
}

// The rows that two sibling controls share, by the places they are given.
int SharedRows(HWND a, HWND b) {
    const RECT ra = RectInParent(a);
    const RECT rb = RectInParent(b);
    RECT overlap{};
    // Rectangles that only touch or lie side by side have an empty intersection and give 0. The
    // caption label covers rows 16 up to but not including 16 + 17 = 33 and the slider starts at
    // 32, so the overlap runs from 32 to 33: one row.
    return IntersectRect(&overlap, &ra, &rb) ? overlap.bottom - overlap.top : 0;
}

TEST_F(FormTest, ControlsDoNotOverlapBeyondTheLabelsLastRow) {
    for (HWND parent : {Main(), Group()}) {
        std::vector<HWND> children;
        // Walks the direct children only, so the main window's list holds the group box but not
        // the controls inside it.
        for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            children.push_back(child);
        }
        // The link, two buttons and the group box in the main window; two labels, the slider and a
        // button in the group box. A control added to either must be counted here.
        EXPECT_EQ(children.size(), 4u);
        for (size_t i = 0; i < children.size(); ++i) {
            // Starting after i takes each pair once, six pairs for four children. The slider can
            // turn up as either member, as the order is that of the windows and not of the table.
            for (size_t j = i + 1; j < children.size(); ++j) {
                const bool labelOverSlider = children[j] == Slider() || children[i] == Slider();
                // The labels reach down to row 32, where the slider starts: by
                // their given places they share that one row.
                EXPECT_LE(SharedRows(children[i], children[j]), labelOverSlider ? 1 : 0)
                    << testing::PrintToString(TextOf(children[i])) << " and "
                    << testing::PrintToString(TextOf(children[j]));
            }
        }
    }
}

TEST_F(FormTest, OnlyTheLinkHasAFontOfItsOwn) {
    for (const ControlCase& c : kControls) {
        if (c.get() == Form1->HomePageLabel) continue;
        EXPECT_EQ(SendMessageA(c.get()->Handle(), WM_GETFONT, 0, 0), 0) << c.name;
    }
    // The group box has no row in the table, so it is asked separately. An answer of 0 means that
    // the control was given no font and draws with the system's.
    EXPECT_EQ(SendMessageA(Group(), WM_GETFONT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(Slider(), WM_GETFONT, 0, 0), 0);

    const auto font = reinterpret_cast<HFONT>(SendMessageA(Form1->HomePageLabel->Handle(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW f{};
    // GetObjectW returns the number of bytes it wrote; the full size shows that every field
    // checked below was really filled in. They are the values the font was requested with, not
    // those of the face Windows picks for it.
    ASSERT_EQ(GetObjectW(font, sizeof f, &f), static_cast<int>(sizeof f));
    EXPECT_EQ(f.lfHeight, 0);
    EXPECT_EQ(f.lfWidth, 0);
    EXPECT_EQ(f.lfEscapement, 0);
    EXPECT_EQ(f.lfOrientation, 0);
    EXPECT_EQ(f.lfWeight, 0);
    EXPECT_FALSE(f.lfItalic);
    EXPECT_TRUE(f.lfUnderline);
    EXPECT_FALSE(f.lfStrikeOut);
    EXPECT_EQ(f.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(f.lfOutPrecision, 0);
    EXPECT_EQ(f.lfClipPrecision, 0);
    EXPECT_EQ(f.lfQuality, 0);
    EXPECT_EQ(f.lfPitchAndFamily, 0);
    EXPECT_STREQ(f.lfFaceName, L"MS Serif");
}

// What a label's parent answers when the label asks for its colours.
struct LabelColours {
    COLORREF text;
    COLORREF background;
    HBRUSH brush;
};

LabelColours ColoursOf(HWND label) {
    // The parent answers in two ways: it sets the colours in the device context and returns the
    // brush. A new context for each question keeps one label's colours from being read as
    // another's. For the two labels in the group box it is the group box that is asked, so it has
    // to answer as the main window does.
    const UniqueDc dc(CreateCompatibleDC(nullptr));
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageA(
        GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.get()), reinterpret_cast<LPARAM>(label)));
    return LabelColours{GetTextColor(dc.get()), GetBkColor(dc.get()), brush};
}

TEST_F(FormTest, LabelsPaintOnTheButtonFaceAndOnlyTheLinkIsBlue) {
    // The system keeps one shared brush for each of its colours, so the handles can be compared. A
    // brush of the same colour created by the form would not pass.
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    const struct {
        Label* label;
        COLORREF text;
    } cases[] = {
        {Form1->HomePageLabel, RGB(0, 0, 255)},
        {Form1->LevelCaptionLabel, GetSysColor(COLOR_WINDOWTEXT)},
        {Form1->PercentLabel, GetSysColor(COLOR_WINDOWTEXT)},
    };
    for (const auto& c : cases) {
        const LabelColours colours = ColoursOf(c.label->Handle());
        EXPECT_EQ(colours.text, c.text) << TextOf(c.label->Handle());
        EXPECT_EQ(colours.background, GetSysColor(COLOR_BTNFACE)) << TextOf(c.label->Handle());
        EXPECT_EQ(colours.brush, face) << TextOf(c.label->Handle());
    }
}

// The cursor the label sets when the mouse moves over `hit` of it.
HCURSOR CursorOver(HWND label, int hit) {
    // Clears the cursor first, so that one left by an earlier call cannot pass for the label's
    // answer.
    SetCursor(nullptr);
    SendMessageA(label, WM_SETCURSOR, reinterpret_cast<WPARAM>(label), MAKELPARAM(hit, WM_MOUSEMOVE));
    return GetCursor();
}

TEST_F(FormTest, PointerOverTheLinkIsTheHandAndElsewhereTheArrow) {
    const HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    EXPECT_EQ(CursorOver(Form1->HomePageLabel->Handle(), HTCLIENT), hand);
    EXPECT_EQ(CursorOver(Form1->LevelCaptionLabel->Handle(), HTCLIENT), arrow);
    EXPECT_EQ(CursorOver(TestButton(), HTCLIENT), arrow);
}

// The labels without a link report clicks that nobody takes: a click on
// either leaves the form as it was and opens no box.
TEST_F(FormTest, ClicksOnTheLabelsWithoutALinkChangeNothing) {
    // The form is shown first, as the check below that it is still visible would otherwise prove
    // nothing.
    form_->Show();
    PumpMessages();
    const unsigned level = Position();
    const std::string percent = PercentText();
    bool boxOpened = false;
    // In place before the clicks, because a modal box runs a loop of its own and the click that
    // opened it would not return until the box closed. The flag then makes the test fail instead
    // of hang.
    ModalDriver closeAnyBox([&boxOpened] {
        if (HWND box = OpenDialogWindow()) {
            boxOpened = true;
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
        return false;
    });
    for (Label* label : {Form1->LevelCaptionLabel, Form1->PercentLabel}) {
        SendMessageA(label->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageA(label->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        PumpMessages();
    }
    EXPECT_FALSE(boxOpened);
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_EQ(GetWindowLongA(Main(), GWL_EXSTYLE) & WS_EX_LAYERED, 0) << "no alpha applied";
    EXPECT_EQ(Position(), level);
    EXPECT_EQ(PercentText(), percent);
}

TEST_F(FormTest, SizeCannotBeChangedByFrameOrProgram) {
    // Zeroed, so the limits checked below can only have come from the window's answer. With the
    // smallest size equal to the largest, the window stays at 322 x 176 although it keeps the
    // thick frame.
    MINMAXINFO info{};
    SendMessageA(Main(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 322);
    EXPECT_EQ(info.ptMinTrackSize.y, 176);
    EXPECT_EQ(info.ptMaxTrackSize.x, 322);
    EXPECT_EQ(info.ptMaxTrackSize.y, 176);
    EXPECT_TRUE(GetWindowLongA(Main(), GWL_STYLE) & WS_THICKFRAME);

    // A size asked for goes through the same limits.
    SetWindowPos(Main(), nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r{};
    GetWindowRect(Main(), &r);
    EXPECT_EQ(r.right - r.left, 322);
    EXPECT_EQ(r.bottom - r.top, 176);
}

TEST_F(FormTest, FrameOffersNoSizingAnywhere) {
    RECT w{};
    GetWindowRect(Main(), &w);
    RECT c{};
    GetClientRect(Main(), &c);
    // A count of 2 converts the rectangle as two points, its corners, to screen coordinates, which
    // is what WM_NCHITTEST expects.
    MapWindowPoints(Main(), HWND_DESKTOP, reinterpret_cast<POINT*>(&c), 2);
    const int midX = (w.left + w.right) / 2;
    const int midY = (c.top + c.bottom) / 2;
    // The middles of the four edges, then the four corners. A rectangle's right and bottom lie
    // just outside the window, hence the - 1: with a left edge at 351 and a width of 322, right is
    // 673 and the last column 672.
    const POINT onFrame[] = {
        {w.left, midY},  {w.right - 1, midY},  {midX, w.top},          {midX, w.bottom - 1},
        {w.left, w.top}, {w.right - 1, w.top}, {w.left, w.bottom - 1}, {w.right - 1, w.bottom - 1},
    };
    for (POINT p : onFrame) {
        // HTBORDER names a border that cannot be dragged. The default answer for a thick frame
        // would be a sizing code such as HTLEFT or HTTOPLEFT.
        const LRESULT hit = SendMessageA(Main(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
        EXPECT_EQ(hit, HTBORDER) << p.x << "," << p.y;
    }
    // Other parts of the window answer as usual.
    EXPECT_EQ(SendMessageA(Main(), WM_NCHITTEST, 0, MAKELPARAM(midX, w.top + GetSystemMetrics(SM_CYFRAME) + 2)),
              HTCAPTION);
    EXPECT_EQ(SendMessageA(Main(), WM_NCHITTEST, 0, MAKELPARAM(c.left + 1, midY)), HTCLIENT);
}
}  // namespace
