// The test programs' own main: GoogleTest's, and before every test the
// program's globals put back as the program starts with them and the
// thread's queue emptied, so that no test leaks into the next when a test
// program runs whole, shuffled or repeated. It returns only once every
// thread of the program has started.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/Form1.h"
#include "settings/SettingsFile.h"
#include "support/ShellTrayDouble.h"
#include "support/ThreadStarts.h"
#include "transparency/ForegroundTracker.h"
#include "window/AppState.h"
#include "window/Menu.h"
#include "window/SystemFunction.h"

namespace {
// Every global of the program, and every seam a test may replace, as they
// stand when the object is made.
class ProgramGlobals {
public:
    void PutBack() const {
        Form1 = form1_;
        AppMainWindow = mainWindow_;
        AppTerminated = terminated_;
        CurrentForeground = currentForeground_;
        PreviousForeground = previousForeground_;
        // The seams: each a pointer through which the program calls a Windows
        // function that a test must control (a ScopedSeam, support/Seams.h,
        // replaces one for a while). Each starts at a function of the
        // program's own that calls the Windows one.
        QueryForeground = queryForeground_;      // GetForegroundWindow, for the tracker
        QuerySystemMetric = querySystemMetric_;  // GetSystemMetrics, for the menu's parking
        LookUpProcedure = lookUpProcedure_;      // GetProcAddress, for what older systems lack
        PauseBeforeRetry = pauseBeforeRetry_;    // Sleep, between the tries of a refused open
        WatchFileStep = watchFileStep_;          // asked before each step on the settings file
    }

private:
    Form1Holder* form1_ = Form1;
    MainWindow* mainWindow_ = AppMainWindow;
    bool terminated_ = AppTerminated;
    HWND currentForeground_ = CurrentForeground;
    HWND previousForeground_ = PreviousForeground;
    ForegroundQuery queryForeground_ = QueryForeground;
    SystemMetricQuery querySystemMetric_ = QuerySystemMetric;
    ProcedureLookup lookUpProcedure_ = LookUpProcedure;
    RetryPause pauseBeforeRetry_ = PauseBeforeRetry;
    StepWatch watchFileStep_ = WatchFileStep;
};

// What an earlier test left queued for this thread would reach the next
// test's message loops; a quit, which an accepted close posts, would end the
// first modal loop at once.
void EmptyThisThreadsQueue() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

class PutBackGlobalsBeforeEachTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        initial_.PutBack();
        EmptyThisThreadsQueue();
    }

private:
    ProgramGlobals initial_;
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Made before any test runs; GoogleTest owns it from here.
    testing::UnitTest::GetInstance()->listeners().Append(new PutBackGlobalsBeforeEachTest);
    testing::UnitTest::GetInstance()->listeners().Append(NewWineTrayLabelCheck());
    const int result = RUN_ALL_TESTS();
    // Wine would end a program that ends while a thread of it is still
    // starting with SIGSEGV (support/ThreadStarts.h).
    WaitUntilEveryThreadHasStarted();
    return result;
}
