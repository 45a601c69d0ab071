// The test programs' own main: GoogleTest's, and before every test the
// program's globals put back as the program starts with them and the
// thread's queue emptied, so that no test leaks into the next when a test
// program runs whole, shuffled or repeated.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/Form1.h"
#include "settings/SettingsFile.h"
#include "support/ShellTrayDouble.h"
#include "transparency/ForegroundTracker.h"
#include "window/Menu.h"
#include "window/MessageLoop.h"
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
        QueryForeground = queryForeground_;
        QuerySystemMetric = querySystemMetric_;
        LookUpProcedure = lookUpProcedure_;
        PauseBeforeRetry = pauseBeforeRetry_;
        WatchFileStep = watchFileStep_;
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
    return RUN_ALL_TESTS();
}
