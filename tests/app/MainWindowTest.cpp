// The main window as CreateForm1 builds it, inside the test process.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/Form1.h"
#include "app/MainWindow.h"
#include "support/WindowTesting.h"

namespace {
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { form_ = CreateForm1(Form1, nullptr, nullptr); }
    void TearDown() override { form_.reset(); }

    HWND Main() const { return form_->Handle(); }

    std::unique_ptr<MainWindow> form_;
};

TEST_F(MainWindowTest, StartsHidden) {
    ASSERT_NE(Main(), nullptr);
    PumpMessages();
    EXPECT_FALSE(IsWindowVisible(Main()));
}

// Counts the quits that reach the queue.
int TakeQuitMessages() {
    int quits = 0;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) ++quits;
    }
    return quits;
}

struct CloseCounter {
    int calls = 0;
    void OnClose(MainWindow*, bool&) { ++calls; }
};

TEST(MainWindowCloseTest, CloseEventRunsOnceAndEveryRequestPostsQuit) {
    MainWindow window("close test", nullptr, 322, 176);
    CloseCounter counter;
    BindEvent<&CloseCounter::OnClose>(window.OnClose, &counter);

    // The queue holds at most one quit, so take it after each request.
    EXPECT_EQ(SendMessageA(window.Handle(), WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(TakeQuitMessages(), 1);
    EXPECT_EQ(SendMessageA(window.Handle(), WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(TakeQuitMessages(), 1);

    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(IsWindow(window.Handle())) << "closing must not destroy the window";
}
}  // namespace
