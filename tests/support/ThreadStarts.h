#pragma once
// Which threads of the test program have started. 32-bit Wine 8 ends a
// process with SIGSEGV, whatever its tests said, when the process ends while
// one of its threads is still starting: the signal that ends that thread
// finds it before it has set up its signal handling. GoogleTest starts a
// thread of its own as the tests begin (it watches the main thread, to free
// what it keeps for it), and a run of one short test can end before Wine has
// started it when many programs start at once, so the tests' main returns
// only once every thread has started (TestMain.cpp).
#include <windows.h>

// Whether the thread has started and not ended: the loader has told this
// program so in that thread, as it does before the thread's function runs.
bool HasStarted(DWORD threadId);

// Returns once every other thread of this process has started or ended.
void WaitUntilEveryThreadHasStarted();
