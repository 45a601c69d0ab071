// The test programs' record of which of their threads have started
// (support/ThreadStarts.h), on which their main waits before it returns.
#include "support/ThreadStarts.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/OwnedHandles.h"

namespace {
// A thread that says when its function runs and ends when told to.
class Worker {
public:
    explicit Worker(DWORD creationFlags)
        : running_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          finish_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          thread_(CreateThread(nullptr, 0, &Worker::Run, this, creationFlags, &id_)) {}
    ~Worker() {
        if (thread_) End();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    DWORD Id() const { return id_; }
    bool Created() const { return running_ && finish_ && thread_; }
    void Resume() const { ResumeThread(thread_.get()); }
    bool WaitUntilRunning() const { return WaitForSingleObject(running_.get(), INFINITE) == WAIT_OBJECT_0; }
    void End() {
        ResumeThread(thread_.get());
        SetEvent(finish_.get());
        WaitForSingleObject(thread_.get(), INFINITE);
        thread_.reset();
    }

private:
    static DWORD WINAPI Run(LPVOID self) {
        const auto* worker = static_cast<const Worker*>(self);
        SetEvent(worker->running_.get());
        WaitForSingleObject(worker->finish_.get(), INFINITE);
        return 0;
    }

    UniqueKernelHandle running_;
    UniqueKernelHandle finish_;
    DWORD id_ = 0;
    UniqueKernelHandle thread_;
};

TEST(ThreadStartTest, AThreadHasStartedOnceItsFunctionCanRunAndNoLongerOnceItHasEnded) {
    Worker worker(CREATE_SUSPENDED);
    ASSERT_TRUE(worker.Created());
    // Created, and the loader has not started it.
    EXPECT_FALSE(HasStarted(worker.Id()));
    worker.Resume();
    ASSERT_TRUE(worker.WaitUntilRunning());
    EXPECT_TRUE(HasStarted(worker.Id()));
    worker.End();
    EXPECT_FALSE(HasStarted(worker.Id()));
}

TEST(ThreadStartTest, TheWaitEndsOnlyOnceAThreadJustCreatedHasStarted) {
    Worker worker(0);
    ASSERT_TRUE(worker.Created());
    WaitUntilEveryThreadHasStarted();
    EXPECT_TRUE(HasStarted(worker.Id()));
}
}  // namespace
