// Closing, the message loop and the order in which a main window frees what
// it owns, inside the test process.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/OwnedHandles.h"
#include "support/WindowTesting.h"
#include "window/AppState.h"
#include "window/Component.h"
#include "window/Controls.h"
#include "window/MainWindow.h"
#include "window/Menu.h"
#include "window/MessageLoop.h"

namespace {
// Counts the quits that reach the queue, taking everything else away.
int TakeQuitMessages() {
    int quits = 0;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) ++quits;
    }
    return quits;
}

struct CloseRecorder {
    int calls = 0;
    MainWindow* sender = nullptr;
    bool acceptOnEntry = false;
    bool refuse = false;
    void OnClose(MainWindow* from, bool& accept) {
        ++calls;
        sender = from;
        acceptOnEntry = accept;
        if (refuse) accept = false;
    }
};

TEST(CloseTest, CloseEventRunsOnceAndEveryRequestPostsQuit) {
    MainWindow window(L"close test", nullptr, 322, 176);
    CloseRecorder recorder;
    BindEvent<&CloseRecorder::OnClose>(window.OnClose, &recorder);

    // The queue holds at most one quit, so take it after each request.
    EXPECT_EQ(SendMessageA(window.Handle(), WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(TakeQuitMessages(), 1);
    EXPECT_EQ(SendMessageA(window.Handle(), WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(TakeQuitMessages(), 1);

    EXPECT_EQ(recorder.calls, 1);
    EXPECT_EQ(recorder.sender, &window);
    EXPECT_TRUE(recorder.acceptOnEntry);
    EXPECT_TRUE(IsWindow(window.Handle())) << "closing must not destroy the window";
}

TEST(CloseTest, RefusedCloseStaysBoundAndPostsNoQuit) {
    MainWindow window(L"close test", nullptr, 322, 176);
    CloseRecorder recorder;
    recorder.refuse = true;
    BindEvent<&CloseRecorder::OnClose>(window.OnClose, &recorder);

    SendMessageA(window.Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(TakeQuitMessages(), 0);
    SendMessageA(window.Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(recorder.calls, 2);
}

// Sees the main window's messages and notes the loop's state at a marker.
class MarkerWatcher : public MessageWatcher {
public:
    static constexpr UINT kMarker = WM_APP + 7;
    int markers = 0;
    MainWindow* mainAtMarker = nullptr;

    bool WatchMessage(UINT message, WPARAM, LPARAM, LRESULT& result) override {
        if (message != kMarker) return false;
        ++markers;
        mainAtMarker = AppMainWindow;
        result = 0;
        return true;
    }
};

TEST(MessageLoopTest, DispatchesWhatFollowsTheQuitThenFreesTheWindow) {
    MarkerWatcher watcher;  // outlives the window, which shows it its last messages
    auto form = std::make_unique<MainWindow>(L"loop test", nullptr, 322, 176);
    MainWindow* window = form.get();
    const HWND handle = form->Handle();
    form->AddWatcher(watcher);

    PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 0, 0);
    PostMessageA(handle, MarkerWatcher::kMarker, 0, 0);
    RunMessageLoop(form);

    EXPECT_EQ(watcher.markers, 1);
    EXPECT_EQ(watcher.mainAtMarker, window);
    EXPECT_EQ(form, nullptr);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(AppMainWindow, nullptr);
    EXPECT_TRUE(AppTerminated);
}

// Destruction, as each owned object sees it: components from their
// destructor, system windows from the moment they are destroyed.
std::vector<std::string> g_log;
HWND g_main = nullptr;
HMENU g_menuBar = nullptr;

std::string MenuAlive() {
    return IsMenu(g_menuBar) ? " (menu)" : "";
}

class RecordingComponent : public Component {
public:
    explicit RecordingComponent(const char* name) : name_(name) {}
    ~RecordingComponent() override { g_log.push_back(name_ + MenuAlive()); }

private:
    std::string name_;
};

LRESULT CALLBACK RecordDestruction(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    // The window answers for itself to the end, so even its text is still there.
    if (code == HCBT_DESTROYWND && (window == g_main || IsChild(g_main, window))) {
        g_log.push_back("destroy " + TextOf(window) + MenuAlive());
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(DestructionTest, RegisteredObjectsThenChildrenThenMenusThenTheWindow) {
    g_log.clear();
    auto form = std::make_unique<MainWindow>(L"main", nullptr, 322, 176);
    const HWND main = form->Handle();
    g_main = main;
    g_menuBar = form->CreateMenu().Handle();
    const HMENU popup = form->CreateMenu().Handle();
    form->Register(std::make_unique<RecordingComponent>("first registered"));
    form->Register(std::make_unique<RecordingComponent>("second registered"));
    Label& outer = form->CreateChild<Label>(L"first child", 0, Placement{0, 0, 10, 10});
    outer.CreateChild<Label>(L"grandchild", 0, Placement{0, 0, 5, 5});
    form->CreateChild<Label>(L"second child", 0, Placement{20, 0, 10, 10});
    ASSERT_EQ(GetMenu(main), g_menuBar);

    UniqueHook hook(SetWindowsHookExA(WH_CBT, &RecordDestruction, nullptr, GetCurrentThreadId()));
    ASSERT_TRUE(hook);
    form.reset();
    hook.reset();

    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsMenu(g_menuBar));
    EXPECT_FALSE(IsMenu(popup));
    const std::vector<std::string> expected = {
        "second registered (menu)",  "first registered (menu)",    "destroy second child (menu)",
        "destroy grandchild (menu)", "destroy first child (menu)", "destroy main",
    };
    EXPECT_EQ(g_log, expected);
}

}  // namespace

// A full table must stop the program, not hand back a control it just freed.
TEST(CapacityDeathTest, OneChildTooManyStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            MainWindow window(L"capacity", nullptr, 322, 176);
            for (int i = 0; i <= Window::kMaxChildren; ++i) {
                window.CreateChild<Label>(L"", 0, Placement{0, 0, 10, 10});
            }
        },
        "");
}
