// The about box as the shell shows it: its title and texts read back from
// the shell's own dialog, its icon and its owner.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/Form1.h"
#include "base/Texts.h"
#include "support/ModalDriver.h"
#include "support/TrayFixture.h"
#include "support/WindowTesting.h"
#include "tray/AboutDialog.h"
#include "window/Controls.h"

namespace {
// Wine's about box: the whole first text in the control with identifier 100
// (Wine does not split it at '#'), the credit line in 101.
constexpr int kAppTextId = 100;
constexpr int kOtherTextId = 101;

// What the shell must show, in UTF-8 as TextOf reads it.
std::string ExpectedApp() {
    return "About...\"Vitrell v1.0\"#Программа";
}

std::string ExpectedCredit() {
    return "Автор: " + Utf8(texts::kAuthorName) + std::string(25, ' ') + Utf8(texts::kHomePageHost);
}

struct SeenAboutBox {
    bool seen = false;
    std::string caption, appText, otherText;
    HWND owner = nullptr;
    HICON icon = nullptr;
    bool mainVisible = false;
};

// Reads the open about box, then closes it with its OK button.
std::function<bool()> ReadAndClose(SeenAboutBox& seen, HWND main) {
    return [&seen, main] {
        HWND dialog = OpenDialogWindow();
        if (!dialog) return false;
        seen.seen = true;
        seen.caption = TextOf(dialog);
        seen.appText = TextOf(GetDlgItem(dialog, kAppTextId));
        seen.otherText = TextOf(GetDlgItem(dialog, kOtherTextId));
        seen.owner = GetWindow(dialog, GW_OWNER);
        const HWND icon = FindWindowWhere(WindowSet::Below(dialog), [](HWND child) {
            return (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        });
        if (icon) seen.icon = reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0));
        seen.mainVisible = IsWindowVisible(main) != FALSE;
        return PostMessageA(dialog, WM_COMMAND, IDOK, 0) != FALSE;
    };
}

// The two ways to the box: the main window's button, and the tray menu with
// the window hidden, which the box leaves hidden.
struct Opener {
    const char* name;
    bool shown;
};

class TrayAboutBoxTest : public TrayTest, public testing::WithParamInterface<Opener> {
protected:
    void Open() {
        if (GetParam().shown) {
            form_->Show();
            SendMessageA(Form1->AboutButton->Handle(), BM_CLICK, 0, 0);
        } else {
            ASSERT_TRUE(RightClickWithMenu([] { return ChooseMenuItem(L'a'); }));
        }
    }
};

// The title ("About...", then the caption in quotes, nothing before) is the
// start of the first text, so that text shows it whole.
TEST_P(TrayAboutBoxTest, ShowsTheTitleTextsAndIconModalToTheMainWindow) {
    SeenAboutBox seen;
    ModalDriver driver(ReadAndClose(seen, Main()));

    Open();

    ASSERT_TRUE(seen.seen) << "no about box opened";
    EXPECT_EQ(seen.appText, ExpectedApp());
    EXPECT_EQ(seen.otherText, ExpectedCredit());
    // Wine's title is its own word for "About" (localised), a blank and the
    // whole first text.
    EXPECT_TRUE(seen.caption.ends_with(" " + ExpectedApp())) << testing::PrintToString(seen.caption);
    EXPECT_EQ(seen.owner, Main());
    EXPECT_NE(seen.icon, nullptr);
    EXPECT_EQ(seen.icon, Form1->MHAboutDialog1->AboutIcon()) << "the icon of ZFORM1_MHABOUTDIALOG1";
    EXPECT_EQ(OpenDialogWindow(), nullptr) << "the click returns once the box is closed";
    EXPECT_EQ(seen.mainVisible, GetParam().shown);
    EXPECT_EQ(IsWindowVisible(Main()) != FALSE, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Openers, TrayAboutBoxTest,
                         testing::Values(Opener{"AboutButton", true}, Opener{"TrayMenuWithTheWindowHidden", false}),
                         [](const testing::TestParamInfo<Opener>& info) { return info.param.name; });

// Once the close is accepted the program is ending: a choice from the menu
// still open does nothing.
class TrayMenuAfterTheCloseTest : public TrayTest {};

TEST_F(TrayMenuAfterTheCloseTest, AChoiceOpensNoAboutBox) {
    SeenAboutBox seen;
    ModalDriver driver(ReadAndClose(seen, Main()));

    ASSERT_TRUE(RightClickWithMenu([&] {
        SendMessageA(Main(), WM_CLOSE, 0, 0);
        // As Wine's menu loop does with the quit the accepted close posts:
        // nothing then ends the box before it is seen.
        MSG quit;
        PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        return ChooseMenuItem(L'a');
    }));

    EXPECT_FALSE(seen.seen) << "an about box opened";
}
}  // namespace
