// The main window as CreateForm1 builds it: a close and an end of the
// session that is called off, and what its destruction frees.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/Form1.h"
#include "support/WindowTesting.h"
#include "window/AppState.h"
#include "window/Controls.h"
#include "window/MainWindow.h"
#include "window/Menu.h"

namespace {
TEST(CloseTest, CloseOfTheBuiltFormKeepsItAsItWasUntilTheLoopEnds) {
    std::unique_ptr<MainWindow> form = CreateForm1(Form1, nullptr, nullptr);
    EXPECT_TRUE(IsBoundTo<&Form1Holder::Form1Close>(form->OnClose, Form1));
    PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
    PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
    PumpMessages();
    EXPECT_FALSE(form->OnClose.IsBound());
    EXPECT_TRUE(IsWindow(form->Handle()));
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
}

TEST(SessionTest, EndOfSessionThatIsCalledOffChangesNothing) {
    std::unique_ptr<MainWindow> form = CreateForm1(Form1, nullptr, nullptr);
    // The default procedure answers the question: the program never objects.
    EXPECT_NE(SendMessageA(form->Handle(), WM_QUERYENDSESSION, 0, 0), 0);
    SendMessageA(form->Handle(), WM_ENDSESSION, FALSE, 0);
    EXPECT_TRUE(IsWindow(form->Handle()));
    EXPECT_FALSE(AppTerminated);
    EXPECT_TRUE(form->OnClose.IsBound());
}

TEST(DestructionTest, BuiltFormFreesEveryControlAndMenu) {
    std::unique_ptr<MainWindow> form = CreateForm1(Form1, nullptr, nullptr);
    const HWND main = form->Handle();
    const HWND test = Form1->TestButton->Handle();
    const HWND link = Form1->HomePageLabel->Handle();
    const HMENU bar = GetMenu(main);
    const HMENU trayMenu = Form1->TrayMenu->Handle();
    form.reset();
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(test));
    EXPECT_FALSE(IsWindow(link));
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(trayMenu));
}
}  // namespace
