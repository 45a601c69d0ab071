#pragma once
// Helpers for tests that start the real Vitrell.exe and watch it from outside.
#include <windows.h>

#include <chrono>
#include <string>

#include "support/OwnedHandles.h"

// "/a/b" as Wine's drive Z: sees it, "Z:\a\b"; other paths unchanged.
std::string WindowsPath(const std::string& path);

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();  // kills a child still running

    // Starts the program, `arguments` after the quoted exe on its command
    // line, and waits until its start-up is over (WaitUntilIdle).
    bool Start(const std::string& exe, const std::string& arguments = {});
    // Only starts it: for copies that are to start at the same moment.
    bool Launch(const std::string& exe, const std::string& arguments = {});
    // Waits until the program first waits for input, as its message loop
    // does once start-up is over; this thread's messages are pumped
    // meanwhile, so that a window of this process can answer the program's
    // calls. True at once for a program without a message loop of its own,
    // and for one that has ended.
    bool WaitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    DWORD Id() const { return id_; }
    HANDLE Handle() const { return process_.get(); }

    // The exit code, or STILL_ACTIVE when it did not end within `timeout`.
    DWORD Wait(std::chrono::milliseconds timeout);

    // The first top-level window of this process with the class, or null
    // when none came within `timeout`; this thread's messages are pumped
    // meanwhile.
    HWND FindWindow(const char* className, std::chrono::milliseconds timeout) const;

private:
    UniqueKernelHandle process_;
    UniqueKernelHandle thread_;
    DWORD id_ = 0;
};

// The product under test, with its Windows path.
std::string VitrellExe();

// Whether the tests run under Wine, in a prefix of their own that they may
// change; on Windows the tests that write to the Windows directory skip.
bool UnderWine();
std::string WindowsDirectory();
