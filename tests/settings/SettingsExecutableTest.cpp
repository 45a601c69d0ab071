// The real Vitrell.exe with its settings file in the Windows directory: that
// of the throwaway Wine prefix the tests run in.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/Files.h"
#include "support/OwnedHandles.h"
#include "support/ProcessTesting.h"
#include "support/WindowTesting.h"

using namespace std::chrono_literals;

namespace {
std::string ReportProbe() {
    return WindowsPath(VITRELL_REPORT_PROBE);
}

// A message box of the process as another program sees it.
struct MessageBoxSeen {
    // Stays null when no box appeared in time; the other fields then keep their defaults.
    HWND window = nullptr;
    HWND owner = nullptr;
    std::string caption;
    std::string text;
    int visibleButtons = 0;
    bool visibleIcon = false;
};

MessageBoxSeen WaitForMessageBox(const ChildProcess& process) {
    MessageBoxSeen box;
    box.window = process.FindWindow("#32770", 10s);
    if (!box.window) return box;
    // The box is filled in before it is shown.
    PumpUntil([&] { return IsWindowVisible(box.window) != FALSE; }, 5s);
    box.owner = GetWindow(box.window, GW_OWNER);
    box.caption = TextOf(box.window);
    box.text = TextOf(GetDlgItem(box.window, 0xFFFF));
    for (HWND child : WindowsWhere(WindowSet::Below(box.window), [](HWND w) { return IsWindowVisible(w) != FALSE; })) {
        if (IsClass(child, "Button")) ++box.visibleButtons;
        if (IsClass(child, "Static") && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            DWORD_PTR icon = 0;
            SendMessageTimeoutA(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 5000, &icon);
            if (icon != 0) box.visibleIcon = true;
        }
    }
    return box;
}

void ExpectRuntimeErrorReport(const MessageBoxSeen& box, const std::string& text) {
    // A failed ASSERT leaves this helper but not the test that called it, so callers go on with a
    // null window.
    ASSERT_NE(box.window, nullptr) << "no message box";
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.visibleButtons, 1) << "MB_OK: only the OK button";
    EXPECT_NE(GetDlgItem(box.window, IDOK), nullptr);
    EXPECT_FALSE(box.visibleIcon);
}

// Presses OK as a user would, which lets the process go on from its message box to its exit.
void Dismiss(HWND box) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
}

// What a box of the process says, for a failure message; empty with no box.
std::string BoxTextOf(const ChildProcess& process) {
    const HWND box = process.FindWindow("#32770", 0ms);
    return box ? "box: " + TextOf(GetDlgItem(box, 0xFFFF)) : std::string();
}

HWND MainWindowOf(const ChildProcess& process) {
    return process.FindWindow("VitrellForm", 10s);
}

HWND SliderOf(const ChildProcess& process) {
    return FindWindowWhere(WindowSet::Below(MainWindowOf(process)),
                           [](HWND child) { return IsClass(child, TRACKBAR_CLASSA); });
}

LRESULT SliderLevelOf(const ChildProcess& process) {
    DWORD_PTR level = 0;
    SendMessageTimeoutA(SliderOf(process), TBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 5000, &level);
    return static_cast<LRESULT>(level);
}

void SetSliderLevelOf(const ChildProcess& process, int level) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(SliderOf(process), TBM_SETPOS, TRUE, level, SMTO_ABORTIFHUNG, 5000, &answer);
}

// Counts the times a file in the directory is put in place (created or
// renamed to), from now on.
class DirectoryWatch {
public:
    explicit DirectoryWatch(const std::string& directory)
        : directory_(CreateFileA(directory.c_str(), FILE_LIST_DIRECTORY,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr)),
          event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        Ask();
    }
    ~DirectoryWatch() { CancelIo(directory_.get()); }
    DirectoryWatch(const DirectoryWatch&) = delete;
    DirectoryWatch& operator=(const DirectoryWatch&) = delete;

    bool IsWatching() const { return watching_; }

    // Waits for the first such change of `name`, then for any that follow.
    int PlacementsOf(const std::wstring& name) {
        int count = 0;
        while (watching_ && WaitForSingleObject(event_.get(), count == 0 ? 10000 : 1000) == WAIT_OBJECT_0) {
            DWORD size = 0;
            if (!GetOverlappedResult(directory_.get(), &overlapped_, &size, FALSE) || size == 0) break;
            for (const char* at = buffer_;;) {
                const auto* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(at);
                const std::wstring changed(info->FileName, info->FileNameLength / sizeof(WCHAR));
                const bool placed = info->Action == FILE_ACTION_ADDED || info->Action == FILE_ACTION_RENAMED_NEW_NAME;
                if (placed && lstrcmpiW(changed.c_str(), name.c_str()) == 0) ++count;
                if (info->NextEntryOffset == 0) break;
                at += info->NextEntryOffset;
            }
            Ask();
        }
        return count;
    }

private:
    void Ask() {
        ResetEvent(event_.get());
        overlapped_ = OVERLAPPED{};
        overlapped_.hEvent = event_.get();
        watching_ = ReadDirectoryChangesW(directory_.get(), buffer_, sizeof buffer_, FALSE,
                                          FILE_NOTIFY_CHANGE_FILE_NAME, nullptr, &overlapped_, nullptr) != FALSE;
    }

    UniqueFile directory_;
    UniqueKernelHandle event_;
    OVERLAPPED overlapped_{};
    // ReadDirectoryChangesW requires a buffer aligned to a DWORD.
    alignas(DWORD) char buffer_[16384];
    bool watching_ = false;
};

class SettingsExecutableTest : public testing::Test {
protected:
    void SetUp() override {
        // Skips before windows_ is set, and TearDown, which runs even then, sees by the empty
        // string that it must remove nothing.
        if (!UnderWine()) GTEST_SKIP() << "writes to the Windows directory: only in a throwaway Wine prefix";
        windows_ = WindowsDirectory();
        RemoveSettings();
    }
    void TearDown() override {
        if (windows_.empty()) return;
        // The process is let go before the files are removed, since a running program could hold
        // them open or write them again.
        vitrell_.reset();
        RemoveSettings();
    }

    std::string SettingsFile() const { return windows_ + "\\Vitrell.ini"; }
    // Whatever is named like a temporary file beside the settings file.
    std::vector<std::string> TemporaryFiles() const {
        const std::string prefix = "vitrell.ini.";
        std::vector<std::string> found;
        for (const std::string& name : DirectoryEntries(windows_)) {
            if (name.size() > prefix.size() &&
                CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.c_str(), static_cast<int>(prefix.size()),
                               prefix.c_str(), static_cast<int>(prefix.size())) == CSTR_EQUAL) {
                found.push_back(name);
            }
        }
        return found;
    }
    void RemoveSettings() {
        RemovePath(SettingsFile());
        for (const std::string& name : TemporaryFiles()) RemovePath(windows_ + "\\" + name);
    }

    ChildProcess& Start() {
        vitrell_ = std::make_unique<ChildProcess>();
        EXPECT_TRUE(vitrell_->Start(VitrellExe()));
        return *vitrell_;
    }
    HWND MainWindow() const { return MainWindowOf(*vitrell_); }

    // The slider shows the stored level once loading is done.
    bool WaitForLevel(LRESULT level) const {
        return PumpUntil([&] { return SliderLevelOf(*vitrell_) == level; }, 10s);
    }
    void SetSliderLevel(int level) const { SetSliderLevelOf(*vitrell_, level); }
    void EndSession() const {
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(MainWindow(), WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
        SendMessageTimeoutA(MainWindow(), WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    }

    std::string windows_;
    std::unique_ptr<ChildProcess> vitrell_;
};

TEST_F(SettingsExecutableTest, FirstStartWritesTheDefaultAndCloseSavesTheSlider) {
    Start();
    ASSERT_TRUE(WaitForLevel(52));
    EXPECT_EQ(FileBytes(SettingsFile()), "52\r\n");
    SetSliderLevel(200);
    PostMessageA(MainWindow(), WM_CLOSE, 0, 0);
    EXPECT_EQ(vitrell_->Wait(10s), 0u);
    EXPECT_EQ(FileBytes(SettingsFile()), "200\r\n");
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

TEST_F(SettingsExecutableTest, DirectoryNamedLikeTheFileEndsTheStartWithTheReport) {
    ASSERT_TRUE(CreateDirectoryA(SettingsFile().c_str(), nullptr));
    ChildProcess& vitrell = Start();
    const MessageBoxSeen box = WaitForMessageBox(vitrell);
    ExpectRuntimeErrorReport(box, "Runtime error   5 at 00000306");
    Dismiss(box.window);
    EXPECT_EQ(vitrell.Wait(10s), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(IsDirectory(SettingsFile()));
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

TEST_F(SettingsExecutableTest, SecondCloseWritesTheFileOnce) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    Start();
    ASSERT_TRUE(WaitForLevel(77));
    // Made again by the first save.
    ASSERT_TRUE(DeleteFileA(SettingsFile().c_str()));
    DirectoryWatch watch(windows_);
    ASSERT_TRUE(watch.IsWatching());
    PostMessageA(MainWindow(), WM_CLOSE, 0, 0);
    PostMessageA(MainWindow(), WM_CLOSE, 0, 0);
    EXPECT_EQ(vitrell_->Wait(10s), 0u);
    EXPECT_EQ(watch.PlacementsOf(L"Vitrell.ini"), 1);
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
}

TEST_F(SettingsExecutableTest, EndOfSessionSavesTheLevelAndExitsWithZero) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    Start();
    ASSERT_TRUE(WaitForLevel(77));
    SetSliderLevel(123);
    EndSession();
    EXPECT_EQ(vitrell_->Wait(10s), 0u);
    EXPECT_EQ(FileBytes(SettingsFile()), "123\r\n");
}

// A file that can be read but not written: the start goes well, the save
// fails and the file keeps its bytes. As root, Wine ignores the read-only
// attribute; a file held open by another program refuses writing just the
// same. A close shows the report; at the end of the session a box would keep
// the process waiting for its OK, so it ends with the code at once.
struct UnwritableEnd {
    const char* name;
    bool endOfSession;
    const char* report;  // null: no box
};

class UnwritableAtTheEndTest : public SettingsExecutableTest, public testing::WithParamInterface<UnwritableEnd> {};

TEST_P(UnwritableAtTheEndTest, StartsButTheSaveEndsWithTheCodeAndKeepsTheFile) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    FileHold hold(SettingsFile(), GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(hold.IsOpen());
    ChildProcess& vitrell = Start();
    ASSERT_TRUE(WaitForLevel(77));
    SetSliderLevel(200);
    if (GetParam().endOfSession) {
        EndSession();
    } else {
        PostMessageA(MainWindow(), WM_CLOSE, 0, 0);
    }
    if (GetParam().report) {
        const MessageBoxSeen box = WaitForMessageBox(vitrell);
        ExpectRuntimeErrorReport(box, GetParam().report);
        Dismiss(box.window);
    }
    EXPECT_EQ(vitrell.Wait(10s), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    hold.Release();
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ends, UnwritableAtTheEndTest,
                         testing::Values(UnwritableEnd{"Close", false, "Runtime error  32 at 00000406"},
                                         UnwritableEnd{"EndOfSession", true, nullptr}),
                         [](const testing::TestParamInfo<UnwritableEnd>& info) { return info.param.name; });

// The report's box runs messages; a close that reaches the program then must
// not write the slider's initial level over the file it could not read.
TEST_F(SettingsExecutableTest, LevelThatWasNeverLoadedIsNeverSaved) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    // Sharing nothing refuses even reading, so the load itself fails, with
    // ERROR_SHARING_VIOLATION, which is 32.
    FileHold hold(SettingsFile(), GENERIC_READ, 0);
    ASSERT_TRUE(hold.IsOpen());
    ChildProcess& vitrell = Start();
    const MessageBoxSeen box = WaitForMessageBox(vitrell);
    ExpectRuntimeErrorReport(box, "Runtime error  32 at 00000201");
    // Released before the close is sent, so a wrong save would succeed and show in the file's
    // bytes.
    hold.Release();
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(MainWindow(), WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    // The close may already have taken the box away.
    if (IsWindow(box.window)) Dismiss(box.window);
    EXPECT_EQ(vitrell.Wait(10s), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
}

// The program never looks for another copy of itself: copies that start
// together all make the missing file, and copies closed together all save.
TEST_F(SettingsExecutableTest, CopiesStartedAndClosedTogetherAllEndWithoutAReport) {
    constexpr int kCopies = 4;
    std::array<ChildProcess, kCopies> copies;
    for (ChildProcess& copy : copies) ASSERT_TRUE(copy.Launch(VitrellExe()));
    for (const ChildProcess& copy : copies) {
        ASSERT_TRUE(PumpUntil([&] { return SliderLevelOf(copy) == 52 || !BoxTextOf(copy).empty(); }, 30s));
        EXPECT_EQ(BoxTextOf(copy), "") << "at start-up";
    }
    EXPECT_EQ(FileBytes(SettingsFile()), "52\r\n");

    std::set<std::string> levels;
    std::array<HWND, kCopies> windows{};
    for (int i = 0; i < kCopies; ++i) {
        SetSliderLevelOf(copies[i], 100 + i);
        ASSERT_EQ(SliderLevelOf(copies[i]), 100 + i);
        levels.insert(std::to_string(100 + i) + "\r\n");
        windows[i] = MainWindowOf(copies[i]);
    }
    for (const HWND window : windows) PostMessageA(window, WM_CLOSE, 0, 0);
    for (ChildProcess& copy : copies) {
        const DWORD code = copy.Wait(30s);
        EXPECT_EQ(code, 0u) << BoxTextOf(copy);
    }
    const std::optional<std::string> bytes = FileBytes(SettingsFile());
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(levels.count(*bytes), 1u) << "one copy's line, whole: " << testing::PrintToString(*bytes);
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

// Another program reads the file over and over, as an indexer or an editor
// might, sharing reading and writing.
class LoopingReader {
public:
    explicit LoopingReader(const std::string& path) : thread_([this, path] { Run(path); }) {}
    ~LoopingReader() { Stop(); }
    LoopingReader(const LoopingReader&) = delete;
    LoopingReader& operator=(const LoopingReader&) = delete;

    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    long Reads() const { return reads_; }
    // The first content seen whose first line was not a whole level.
    const std::string& Broken() const { return broken_; }
    long BrokenReads() const { return brokenReads_; }

private:
    void Run(const std::string& path) {
        while (!stop_) {
            const UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!file) continue;
            char block[64];
            DWORD got = 0;
            if (!ReadFile(file.get(), block, sizeof block, &got, nullptr)) continue;
            ++reads_;
            const std::string bytes(block, got);
            const std::size_t end = bytes.find("\r\n");
            const bool whole =
                end != std::string::npos && end >= 1 && end <= 3 && bytes.find_first_not_of("0123456789") == end;
            if (!whole && brokenReads_++ == 0) broken_ = bytes;
        }
    }

    std::atomic<bool> stop_ = false;
    std::atomic<long> reads_ = 0;
    std::atomic<long> brokenReads_ = 0;
    std::string broken_;
    std::thread thread_;
};

// Copies closing together beside a reader wait for one another's write and
// never show a box, and the reader never sees a first line that is not a
// whole level. One round here; bench/settings-churn runs rounds for longer
// (VITRELL_CHURN_SECONDS).
TEST_F(SettingsExecutableTest, CopiesClosingTogetherBesideAReaderAllSaveWholeLines) {
    constexpr int kCopies = 8;
    const char* const churn = std::getenv("VITRELL_CHURN_SECONDS");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(churn ? std::atoi(churn) : 0);
    WriteFileBytes(SettingsFile(), "77\r\n");
    LoopingReader reader(SettingsFile());
    int rounds = 0;
    do {
        std::array<ChildProcess, kCopies> copies;
        for (ChildProcess& copy : copies) ASSERT_TRUE(copy.Launch(VitrellExe()));
        std::array<HWND, kCopies> windows{};
        for (int i = 0; i < kCopies; ++i) {
            ASSERT_TRUE(copies[i].WaitUntilIdle(30s));
            ASSERT_EQ(BoxTextOf(copies[i]), "") << "at start-up";
            SetSliderLevelOf(copies[i], rounds % 2 == 0 ? 100 + i : i + 1);
            windows[i] = MainWindowOf(copies[i]);
        }
        for (const HWND window : windows) PostMessageA(window, WM_CLOSE, 0, 0);
        for (ChildProcess& copy : copies) {
            const DWORD code = copy.Wait(30s);
            ASSERT_EQ(code, 0u) << BoxTextOf(copy) << " in round " << rounds;
        }
        ++rounds;
    } while (std::chrono::steady_clock::now() < until);
    reader.Stop();
    std::printf("%d rounds of %d copies, %ld reads, %ld not a whole level\n", rounds, kCopies, reader.Reads(),
                reader.BrokenReads());
    EXPECT_GT(reader.Reads(), 0);
    EXPECT_EQ(reader.BrokenReads(), 0) << "first seen: " << testing::PrintToString(reader.Broken());
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

// The report's box runs messages. A close request that reaches the program
// meanwhile leaves it on screen until its OK; the end of the session ends
// the process with the report's code.
struct WhileReported {
    const char* name;
    bool atStartUp;    // or at the close
    bool sessionEnds;  // or a second close request comes
};

void PrintTo(const WhileReported& c, std::ostream* out) {
    *out << c.name;
}

class WhileReportedTest : public SettingsExecutableTest, public testing::WithParamInterface<WhileReported> {};

TEST_P(WhileReportedTest, TheReportStaysAndItsCodeIsTheExitCode) {
    const WhileReported& c = GetParam();
    WriteFileBytes(SettingsFile(), "77\r\n");
    // Reading is refused at start-up; at the close only writing.
    FileHold hold(SettingsFile(), GENERIC_READ, c.atStartUp ? 0 : FILE_SHARE_READ);
    ASSERT_TRUE(hold.IsOpen());
    ChildProcess& vitrell = Start();
    if (!c.atStartUp) {
        ASSERT_TRUE(WaitForLevel(77));
        PostMessageA(MainWindow(), WM_CLOSE, 0, 0);
    }
    const MessageBoxSeen box = WaitForMessageBox(vitrell);
    ASSERT_NE(box.window, nullptr) << "no report";
    if (c.sessionEnds) {
        EndSession();
        EXPECT_EQ(vitrell.Wait(10s), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    } else {
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(MainWindow(), WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
        // A quit that reached the box's loop would have ended it in a few ms.
        EXPECT_EQ(vitrell.Wait(1s), static_cast<DWORD>(STILL_ACTIVE)) << "the box went before its OK";
        EXPECT_TRUE(IsWindowVisible(box.window));
        Dismiss(box.window);
        EXPECT_EQ(vitrell.Wait(10s), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    hold.Release();
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
}

INSTANTIATE_TEST_SUITE_P(Reports, WhileReportedTest,
                         testing::Values(WhileReported{"StartUpThenClose", true, false},
                                         WhileReported{"StartUpThenSessionEnd", true, true},
                                         WhileReported{"CloseThenClose", false, false},
                                         WhileReported{"CloseThenSessionEnd", false, true}),
                         [](const testing::TestParamInfo<WhileReported>& info) { return info.param.name; });

// The arguments are the code in decimal and the check in hexadecimal, so "12345 ABCDEF" shows
// 12345 at 00ABCDEF. The exit code must be the full 12345, not its low byte.
TEST(RuntimeErrorReportTest, ShowsTheCodeInFullAndExitsWithIt) {
    const struct {
        const char* arguments;
        DWORD code;
        const char* text;
    } cases[] = {
        {"5 305", 5, "Runtime error   5 at 00000305"},
        {"206 405", 206, "Runtime error 206 at 00000405"},
        {"12345 ABCDEF", 12345, "Runtime error 12345 at 00ABCDEF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        ChildProcess probe;
        ASSERT_TRUE(probe.Start(ReportProbe(), c.arguments));
        const MessageBoxSeen box = WaitForMessageBox(probe);
        ExpectRuntimeErrorReport(box, c.text);
        if (box.window) Dismiss(box.window);
        EXPECT_EQ(probe.Wait(10s), c.code);
    }
}
}  // namespace
