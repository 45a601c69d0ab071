// A close that arrives while a modal loop runs (the tray menu, the system
// menu, keyboard menu mode, a move or size loop): the program still ends,
// in the usual order, once that loop is over.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/Form1.h"
#include "support/Files.h"
#include "support/ModalDriver.h"
#include "support/OwnedHandles.h"
#include "support/TrayFixture.h"
#include "support/WindowTesting.h"
#include "tray/TrayIcon.h"
#include "window/MessageLoop.h"
#include "window/TrackBar.h"

namespace {
// Ends a message loop that does not end by itself, so that a failing test
// fails instead of hanging: once its time is up it keeps posting quits to
// the thread that made it, as a modal loop may eat any one of them.
class LoopWatchdog {
public:
    LoopWatchdog() : thread_(GetCurrentThreadId()), stop_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        worker_ = std::thread([this] {
            if (WaitForSingleObject(stop_.get(), 20000) != WAIT_TIMEOUT) return;
            fired_ = true;
            do {
                PostThreadMessageA(thread_, WM_QUIT, 0, 0);
            } while (WaitForSingleObject(stop_.get(), 200) == WAIT_TIMEOUT);
        });
    }
    ~LoopWatchdog() {
        SetEvent(stop_.get());
        worker_.join();
    }
    bool Fired() const { return fired_; }

private:
    DWORD thread_;
    UniqueKernelHandle stop_;
    std::atomic<bool> fired_{false};
    std::thread worker_;
};

enum class Loop { TrayMenu, SystemMenu, KeyboardMenuMode, Move, Size };

struct LoopCase {
    const char* name;
    Loop loop;
    DWORD flag;  // what the system reports while it runs
};

// The flags the system reports for this thread while a modal loop runs.
DWORD ModalFlags() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info)) return 0;
    return info.flags & (GUI_INMENUMODE | GUI_INMOVESIZE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE);
}

class TrayModalCloseTest : public TrayTest, public testing::WithParamInterface<LoopCase> {
protected:
    void TearDown() override {
        if (tray_) tray_->OnCall = nullptr;
        TrayTest::TearDown();
        PumpMessages();  // a quit the watchdog posted late
    }

    // Asks for the loop from inside the message loop, as the user's click or
    // key would.
    void StartLoop(Loop loop) {
        switch (loop) {
        case Loop::TrayMenu:
            PostMessageA(Main(), TrayIcon::kCallbackMessage, tray_->Registration()->id, WM_RBUTTONUP);
            break;
        case Loop::SystemMenu: PostMessageA(Main(), WM_SYSCOMMAND, SC_KEYMENU, ' '); break;
        case Loop::KeyboardMenuMode: PostMessageA(Main(), WM_SYSCOMMAND, SC_KEYMENU, 0); break;
        case Loop::Move: PostMessageA(Main(), WM_SYSCOMMAND, SC_MOVE, 0); break;
        case Loop::Size: PostMessageA(Main(), WM_SYSCOMMAND, SC_SIZE, 0); break;
        }
    }
};

TEST_P(TrayModalCloseTest, CloseInsideTheLoopEndsTheProgramOnceTheLoopIsOver) {
    const Loop loop = GetParam().loop;
    if (loop != Loop::TrayMenu) {
        // The window's own loops need it shown and in front, as the user has it.
        form_->Show();
        ASSERT_TRUE(Activate(Main()));
        LetFocusEventsArrive();
    }
    SetPosition(123);
    const HWND main = Main();
    DWORD flagsAtClose = 0;
    DWORD flagsAtRemoval = 0;
    tray_->OnCall = [&](const TrayCall& call) {
        if (call.command == NIM_DELETE) flagsAtRemoval = ModalFlags();
    };
    ModalDriver driver([&] {
        const DWORD flags = ModalFlags();
        if (!flagsAtClose) {
            if (!flags) return false;
            flagsAtClose = flags;
            PostMessageA(main, WM_CLOSE, 0, 0);
            return false;
        }
        if (!flags) return true;  // the loop ended with the close
        // The loop is still on once the close has run: the user ends it.
        if (tray_->Count(NIM_DELETE) == 0) return false;
        if (flags & GUI_INMOVESIZE) return PostMessageA(main, WM_KEYDOWN, VK_ESCAPE, 0) != FALSE;
        return EndMenu() != FALSE;
    });

    StartLoop(loop);
    LoopWatchdog watchdog;
    RunMessageLoop(form_);
    const bool fired = watchdog.Fired();

    ASSERT_NE(flagsAtClose, 0u) << "the loop never ran";
    EXPECT_TRUE(flagsAtClose & GetParam().flag) << "another loop ran: " << flagsAtClose;
    EXPECT_NE(flagsAtRemoval, 0u) << "the close did not run inside the loop";
    EXPECT_FALSE(fired) << "the message loop did not end after the loop";
    EXPECT_EQ(form_, nullptr);
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(tray_->Count(NIM_DELETE), 1);
    EXPECT_EQ(FileBytes(settingsPath_), "123\r\n");
}

INSTANTIATE_TEST_SUITE_P(Loops, TrayModalCloseTest,
                         testing::Values(LoopCase{"TrayMenu", Loop::TrayMenu, GUI_INMENUMODE},
                                         LoopCase{"SystemMenu", Loop::SystemMenu, GUI_INMENUMODE},
                                         LoopCase{"KeyboardMenuMode", Loop::KeyboardMenuMode, GUI_INMENUMODE},
                                         LoopCase{"Move", Loop::Move, GUI_INMOVESIZE},
                                         LoopCase{"Size", Loop::Size, GUI_INMOVESIZE}),
                         [](const testing::TestParamInfo<LoopCase>& info) { return info.param.name; });
}  // namespace
