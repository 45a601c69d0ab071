/*
 * Starts a program, waits on it and looks for its windows from the outside. Start is Launch
 * followed by WaitUntilIdle; Launch fills in the process handle and id that the other methods rely
 * on, so it must succeed first. The waits for idleness and for a window go through PumpUntil,
 * while Wait blocks without pumping.
 */
#include "support/ProcessTesting.h"

#include "support/WindowTesting.h"

std::string WindowsPath(const std::string& path) {
    if (path.empty() || path[0] != '/') return path;
    std::string out = "Z:" + path;
    for (char& c : out) {
        if (c == '/') c = '\\';
    }
    return out;
}

std::string VitrellExe() {
    return WindowsPath(VITRELL_EXE);
}

ChildProcess::~ChildProcess() {
    // A zero timeout only asks whether the child is still running; process_ is empty if none was
    // launched.
    if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.get(), 99);
        // TerminateProcess returns before the process has ended, so its end is awaited, for at
        // most 5 s.
        WaitForSingleObject(process_.get(), 5000);
    }
}

bool ChildProcess::Start(const std::string& exe, const std::string& arguments) {
    return Launch(exe, arguments) && WaitUntilIdle();
}

bool ChildProcess::Launch(const std::string& exe, const std::string& arguments) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    // The quotes keep a path with spaces together as the first argument.
    std::string commandLine = "\"" + exe + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &info)) {
        return false;
    }
    process_.reset(info.hProcess);
    thread_.reset(info.hThread);
    id_ = info.dwProcessId;
    return true;
}

// Each poll uses a timeout of 0, so the waiting is left to PumpUntil and messages are handled in
// between.
bool ChildProcess::WaitUntilIdle(std::chrono::milliseconds timeout) const {
    // WAIT_FAILED: a console program, which has nothing to wait for here.
    return PumpUntil([this] { return WaitForInputIdle(process_.get(), 0) != WAIT_TIMEOUT; }, timeout);
}

DWORD ChildProcess::Wait(std::chrono::milliseconds timeout) {
    if (WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        return STILL_ACTIVE;
    }
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

HWND ChildProcess::FindWindow(const char* className, std::chrono::milliseconds timeout) const {
    const auto ofThisProcess = [this, className](HWND window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process == id_ && IsClass(window, className);
    };
    HWND found = nullptr;
    // The search is repeated because the window may appear only some time after the start.
    PumpUntil([&] { return (found = FindWindowWhere(WindowSet::TopLevel(), ofThisProcess)) != nullptr; }, timeout);
    return found;
}

bool UnderWine() {
    // Wine's ntdll exports this function; that of Windows does not.
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

std::string WindowsDirectory() {
    char directory[1024] = {};
    GetWindowsDirectoryA(directory, sizeof directory);
    return directory;
}
