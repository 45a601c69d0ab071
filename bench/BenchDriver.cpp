// Measures Vitrell beside the baselines, each observed from outside as a
// user's machine would see it: the executable's size, the time from process
// creation until its tray icon is registered, its memory one second after the
// start and the CPU time it spends while idle. Prints one Markdown table with
// every figure's ratio to the baseline and the target Vitrell must meet.
//
//   BenchDriver [--runs N] [--idle-runs N] [--idle-seconds S] LABEL=EXE...
//
// The first program is the one judged, the second the baseline it is judged
// against; any further ones are shown beside them for comparison.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "TrayWatch.h"

namespace {
struct Program {
    std::string label;
    std::string path;
    unsigned long long bytes = 0;
    unsigned long codeBytes = 0;
    std::vector<double> startupMs, workingSetKiB, privateKiB, idleCpuMs;
};

struct Options {
    int runs = 20;
    int idleRuns = 5;
    int idleSeconds = 10;
};

LONGLONG Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

LONGLONG TicksPerSecond() {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
}

double Milliseconds(LONGLONG ticks) {
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(TicksPerSecond());
}

// Serves this thread's messages, so that no program waits on the watch,
// until `done` holds, the deadline passes or the process ends. True when
// `done` holds.
template <typename Done>
bool ServeUntil(LONGLONG deadline, HANDLE process, Done done) {
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        if (done()) return true;
        LONGLONG left = deadline - Now();
        if (left <= 0) return false;
        DWORD wait = static_cast<DWORD>(Milliseconds(left)) + 1;
        if (MsgWaitForMultipleObjects(1, &process, FALSE, wait, QS_ALLINPUT) == WAIT_OBJECT_0) {
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
            return done();
        }
    }
}

unsigned long long Ticks(const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

const char* WineVersion() {
    using Get = const char*(CDECL*)();
    auto get = reinterpret_cast<Get>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version")));
    return get ? get() : nullptr;
}

// CPU time in milliseconds, or -1. Wine 8 answers GetProcessTimes for another
// process with figures that are not that process's, but reads each thread's
// times from the kernel: under Wine the threads' sum stands in.
double CpuMilliseconds(HANDLE process, DWORD processId) {
    FILETIME created, exited, kernel, user;
    if (!WineVersion()) {
        if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return -1;
        return static_cast<double>(Ticks(kernel) + Ticks(user)) / 10000.0;  // from 100 ns units
    }
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    unsigned long long total = 0;
    bool any = false;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != processId) continue;
        HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID);
        if (!thread) continue;
        if (GetThreadTimes(thread, &created, &exited, &kernel, &user)) {
            total += Ticks(kernel) + Ticks(user);
            any = true;
        }
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
    return any ? static_cast<double>(total) / 10000.0 : -1;
}

// One start of the program: the time to its tray icon and its memory at 1 s,
// with `idle` also the CPU time of the following idle seconds. Closes it as
// the user would, with WM_CLOSE, and reports what went wrong, if anything.
bool RunOnce(Program& program, TrayWatch& watch, bool record, bool idle, const Options& options, std::string& error) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::string commandLine = "\"" + program.path + "\"";
    const LONGLONG second = TicksPerSecond();

    const LONGLONG start = Now();
    if (!CreateProcessA(program.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        error = "cannot start " + program.path + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    watch.Expect(info.dwProcessId);
    bool ok = ServeUntil(start + 10 * second, info.hProcess, [&] { return watch.AddedAt() != 0; });
    if (!ok) error = program.label + " registered no tray icon within 10 s";

    PROCESS_MEMORY_COUNTERS_EX memory{};
    double cpuBefore = 0, cpuAfter = 0;
    if (ok) {
        ServeUntil(start + second, info.hProcess, [] { return false; });
        ok = GetProcessMemoryInfo(info.hProcess, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory) !=
             FALSE;
        if (!ok) error = "no memory figures for " + program.label;
    }
    if (ok && idle) {
        cpuBefore = CpuMilliseconds(info.hProcess, info.dwProcessId);
        ServeUntil(Now() + options.idleSeconds * second, info.hProcess, [] { return false; });
        cpuAfter = CpuMilliseconds(info.hProcess, info.dwProcessId);
        ok = cpuBefore >= 0 && cpuAfter >= 0;
        if (!ok) error = "no CPU times for " + program.label;
    }
    if (ok && WaitForSingleObject(info.hProcess, 0) != WAIT_TIMEOUT) {
        ok = false;
        error = program.label + " ended by itself";
    }

    if (watch.Owner()) PostMessageA(watch.Owner(), WM_CLOSE, 0, 0);
    DWORD code = STILL_ACTIVE;
    if (ServeUntil(Now() + 10 * second, info.hProcess,
                   [&] { return WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0; })) {
        GetExitCodeProcess(info.hProcess, &code);
    } else {
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, 5000);
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    if (ok && code != 0) {
        ok = false;
        error = program.label + " exited with code " + std::to_string(code) + " after WM_CLOSE";
    }
    if (!ok) return false;

    if (record) {
        program.startupMs.push_back(Milliseconds(watch.AddedAt() - start));
        program.workingSetKiB.push_back(static_cast<double>(memory.WorkingSetSize) / 1024.0);
        // Wine fills in only the older field of the two that Windows keeps equal.
        SIZE_T privateBytes = memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage;
        program.privateKiB.push_back(static_cast<double>(privateBytes) / 1024.0);
        if (idle) program.idleCpuMs.push_back(cpuAfter - cpuBefore);
    }
    return true;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

struct Row {
    std::string measure, format;
    std::vector<double> values;  // one a program, the baseline's second
    std::string target;
    // Whether the first program's figure meets the target.
    bool met;
};

std::string Cell(const Row& row, size_t i) {
    std::string cell = Format(row.format.c_str(), row.values[i]);
    if (i == 1) return cell;
    return cell + (row.values[1] > 0 ? Format(" (%.2fx)", row.values[i] / row.values[1]) : " (-)");
}

void PrintTable(const std::vector<Program>& programs, const std::vector<Row>& rows) {
    std::vector<std::vector<std::string>> cells(1);
    cells[0].push_back("measure");
    for (const Program& p : programs) cells[0].push_back(p.label);
    cells[0].push_back("target");
    cells[0].push_back("result");
    for (const Row& row : rows) {
        std::vector<std::string> line{row.measure};
        for (size_t i = 0; i < programs.size(); ++i) line.push_back(Cell(row, i));
        line.push_back(row.target);
        line.push_back(row.target == "-" ? "-" : row.met ? "met" : "MISSED");
        cells.push_back(line);
    }
    const size_t columns = cells[0].size();
    std::vector<size_t> width(columns);
    for (const auto& line : cells) {
        for (size_t i = 0; i < columns; ++i) width[i] = std::max(width[i], line[i].size());
    }
    auto figures = [&](size_t i) { return i >= 1 && i <= programs.size(); };
    auto print = [&](const std::vector<std::string>& line) {
        std::printf("|");
        for (size_t i = 0; i < columns; ++i) {
            std::printf(figures(i) ? " %*s |" : " %-*s |", static_cast<int>(width[i]), line[i].c_str());
        }
        std::printf("\n");
    };
    print(cells[0]);
    std::printf("|");
    for (size_t i = 0; i < columns; ++i) {
        std::printf("%s%s|", std::string(width[i] + 1, '-').c_str(), figures(i) ? ":" : "-");
    }
    std::printf("\n");
    for (size_t i = 1; i < cells.size(); ++i) print(cells[i]);
}

void PrintSpread(const char* what, const char* format, const std::vector<Program>& programs,
                 std::vector<double> Program::*values) {
    std::printf("%s:", what);
    for (const Program& p : programs) {
        const auto& v = p.*values;
        if (v.empty()) continue;
        auto [low, high] = std::minmax_element(v.begin(), v.end());
        std::printf("  %s ", p.label.c_str());
        std::printf(format, *low);
        std::printf(" / ");
        std::printf(format, Median(v));
        std::printf(" / ");
        std::printf(format, *high);
    }
    std::printf("\n");
}

// The bytes of code in an executable: the sections that hold code, as loaded.
// With no run-time linked in, this is what the compiler made of the program.
bool CodeBytes(const std::string& path, unsigned long& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    std::vector<char> image(GetFileSize(file, nullptr));
    DWORD got = 0;
    const bool read =
        ReadFile(file, image.data(), static_cast<DWORD>(image.size()), &got, nullptr) && got == image.size();
    CloseHandle(file);
    if (!read || image.size() < sizeof(IMAGE_DOS_HEADER)) return false;
    IMAGE_DOS_HEADER dos;
    std::memcpy(&dos, image.data(), sizeof dos);
    const size_t at = static_cast<size_t>(dos.e_lfanew);
    IMAGE_NT_HEADERS32 nt;
    if (dos.e_magic != IMAGE_DOS_SIGNATURE || at + sizeof nt > image.size()) return false;
    std::memcpy(&nt, image.data() + at, sizeof nt);
    const size_t sections = at + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
    bytes = 0;
    for (size_t i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
        IMAGE_SECTION_HEADER section;
        if (sections + (i + 1) * sizeof section > image.size()) return false;
        std::memcpy(&section, image.data() + sections + i * sizeof section, sizeof section);
        if (section.Characteristics & IMAGE_SCN_CNT_CODE) bytes += section.Misc.VirtualSize;
    }
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: BenchDriver [--runs N] [--idle-runs N] [--idle-seconds S] LABEL=EXE LABEL=EXE "
                 "[LABEL=EXE...]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        auto number = [&](int& into, int least) {
            if (i + 1 >= argc) return false;
            into = std::atoi(argv[++i]);
            return into >= least;
        };
        bool ok = true;
        const char* equals = std::strchr(argv[i], '=');
        if (std::strcmp(argv[i], "--runs") == 0) ok = number(options.runs, 1);
        else if (std::strcmp(argv[i], "--idle-runs") == 0) ok = number(options.idleRuns, 1);
        else if (std::strcmp(argv[i], "--idle-seconds") == 0) ok = number(options.idleSeconds, 1);
        else if (equals && equals != argv[i] && equals[1]) {
            programs.emplace_back();
            programs.back().label.assign(argv[i], static_cast<size_t>(equals - argv[i]));
            programs.back().path = equals + 1;
        } else ok = false;
        if (!ok) return Usage();
    }
    if (programs.size() < 2) return Usage();
    options.idleRuns = std::min(options.idleRuns, options.runs);

    for (Program& p : programs) {
        WIN32_FILE_ATTRIBUTE_DATA attributes;
        if (!GetFileAttributesExA(p.path.c_str(), GetFileExInfoStandard, &attributes)) {
            std::fprintf(stderr, "no such file: %s\n", p.path.c_str());
            return 1;
        }
        p.bytes = (static_cast<unsigned long long>(attributes.nFileSizeHigh) << 32) | attributes.nFileSizeLow;
        if (!CodeBytes(p.path, p.codeBytes)) {
            std::fprintf(stderr, "not an executable: %s\n", p.path.c_str());
            return 1;
        }
    }

    TrayWatch watch;
    if (!watch.Create()) {
        std::fprintf(stderr, "cannot create the notification-area watch\n");
        return 1;
    }

    std::string error;
    // One start each first, unrecorded, so that no program pays for a cold cache.
    for (Program& p : programs) {
        if (!RunOnce(p, watch, false, false, options, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    // Round by round, each round in a turned order, so that a slow spell of
    // the machine falls on all programs alike.
    for (int round = 0; round < options.runs; ++round) {
        std::fprintf(stderr, "round %d of %d\n", round + 1, options.runs);
        for (size_t k = 0; k < programs.size(); ++k) {
            Program& p = programs[(round + k) % programs.size()];
            if (!RunOnce(p, watch, true, round < options.idleRuns, options, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
        }
    }

    auto medians = [&](std::vector<double> Program::*values) {
        std::vector<double> m;
        for (const Program& p : programs) m.push_back(Median(p.*values));
        return m;
    };
    auto within = [](const std::vector<double>& v, double factor) { return v[0] <= factor * v[1]; };
    std::vector<double> bytes;
    std::vector<double> code;
    for (const Program& p : programs) {
        bytes.push_back(static_cast<double>(p.bytes));
        code.push_back(static_cast<double>(p.codeBytes));
    }
    const auto startup = medians(&Program::startupMs);
    const auto working = medians(&Program::workingSetKiB);
    const auto privates = medians(&Program::privateKiB);
    const auto idle = medians(&Program::idleCpuMs);
    const std::vector<Row> rows = {
        {"executable size (bytes)", "%.0f", bytes, "<= 2x, < 65536", within(bytes, 2.0) && bytes[0] < 65536},
        {"code (bytes)", "%.0f", code, "-", true},
        {"start-up to tray icon (ms)", "%.1f", startup, "<= 1.25x", within(startup, 1.25)},
        {"working set at 1 s (KiB)", "%.0f", working, "-", true},
        {"private bytes at 1 s (KiB)", "%.0f", privates, "<= 1.25x", within(privates, 1.25)},
        {"CPU in " + std::to_string(options.idleSeconds) + " s idle (ms)", "%.0f", idle, "<= 1.25x",
         within(idle, 1.25)},
    };

    std::printf("Wine %s; medians of %d starts each (idle CPU: %d of them), ratios to %s\n\n",
                WineVersion() ? WineVersion() : "none (Windows)", options.runs, options.idleRuns,
                programs[1].label.c_str());
    PrintTable(programs, rows);
    std::printf("\nmin / median / max\n");
    PrintSpread("start-up (ms)", "%.1f", programs, &Program::startupMs);
    PrintSpread("private bytes (KiB)", "%.0f", programs, &Program::privateKiB);
    PrintSpread("idle CPU (ms)", "%.0f", programs, &Program::idleCpuMs);
    return 0;
}
