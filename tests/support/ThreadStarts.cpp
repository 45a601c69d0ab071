#include "support/ThreadStarts.h"

#include <tlhelp32.h>

#include <algorithm>
#include <vector>

#include "support/OwnedHandles.h"

namespace {
// The ids of the threads that have started and not ended. Made by the first
// thread to start and never freed: threads start and end after main has
// returned too, when the globals' destructors have run.
SRWLOCK startedLock = SRWLOCK_INIT;
std::vector<DWORD>* started = nullptr;

void NTAPI OnThreadStartOrEnd(PVOID, DWORD reason, PVOID) {
    if (reason != DLL_THREAD_ATTACH && reason != DLL_THREAD_DETACH) return;
    const DWORD thread = GetCurrentThreadId();
    AcquireSRWLockExclusive(&startedLock);
    if (started == nullptr) started = new std::vector<DWORD>;
    if (reason == DLL_THREAD_ATTACH) {
        started->push_back(thread);
    } else {
        std::erase(*started, thread);
    }
    ReleaseSRWLockExclusive(&startedLock);
}

bool EveryOtherThreadHasStarted() {
    const UniqueSnapshot snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId() && entry.th32ThreadID != GetCurrentThreadId() &&
            !HasStarted(entry.th32ThreadID)) {
            return false;
        }
    }
    return true;
}
}  // namespace

// The loader calls the callbacks of the .CRT$XL sections in each thread as it
// starts, before the thread's function, and as it ends.
extern "C" __attribute__((section(".CRT$XLV"), used)) const PIMAGE_TLS_CALLBACK vitrellThreadStartOrEnd =
    &OnThreadStartOrEnd;

bool HasStarted(DWORD threadId) {
    AcquireSRWLockShared(&startedLock);
    const bool found = started != nullptr && std::ranges::find(*started, threadId) != started->end();
    ReleaseSRWLockShared(&startedLock);
    return found;
}

void WaitUntilEveryThreadHasStarted() {
    while (!EveryOtherThreadHasStarted()) Sleep(1);
}
