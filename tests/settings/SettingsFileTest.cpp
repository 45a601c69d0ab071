// The settings file on disk: the operations themselves, and the level going
// in and out of the real window that CreateForm1 builds.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "settings/SettingsFile.h"
#include "support/Files.h"
#include "support/OwnedHandles.h"
#include "support/FormFixture.h"
#include "support/Seams.h"
#include "support/WindowTesting.h"
#include "window/Controls.h"
#include "window/Handles.h"
#include "window/MainWindow.h"
#include "window/TrackBar.h"

namespace {
using Names = std::vector<std::string>;

std::string NarrowPath(const std::wstring& path) {
    std::string narrow;
    for (const wchar_t c : path) narrow += static_cast<char>(c);
    return narrow;
}

// What a first start writes: the level in decimal and a CRLF, nothing else.
const char kDefaultBytes[] = "52\r\n";

// The settings file in a directory of the test's own; a test that needs the
// form builds it.
class SettingsFileTest : public FormFixture {
protected:
    void SetUp() override {}

    std::string SettingsFile() const { return settingsPath_; }
    // This process's own, and the one name that all copies once shared.
    std::string TemporaryFile() const { return NarrowPath(TemporaryFilePath(WidePath(SettingsFile()).c_str()).Text()); }
    std::string SharedTemporaryFile() const { return settingsDirectory_ / "Vitrell.ini.tmp"; }
    Names Entries() const { return DirectoryEntries(settingsDirectory_.Path()); }
};

// The window with the settings file of the test.
class SettingsWindowTest : public SettingsFileTest {
protected:
    void Start() {
        BuildForm(settingsPath_.c_str());
        PumpMessages();
    }
    void Close() {
        SendMessageA(Main(), WM_CLOSE, 0, 0);
        PumpMessages();
    }
};

TEST_F(SettingsWindowTest, FirstStartWritesTheDefaultAndShowsIt) {
    Start();
    EXPECT_EQ(FileBytes(SettingsFile()), kDefaultBytes);
    EXPECT_EQ(Position(), 52u);
    EXPECT_EQ(PercentText(), "20 %");
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

TEST_F(SettingsWindowTest, StartReadsTheStoredLevelAndLeavesTheFileAlone) {
    const std::string stored = "200\r\nsecond line\r\n";
    WriteFileBytes(SettingsFile(), stored);
    Start();
    EXPECT_EQ(Position(), 200u);
    EXPECT_EQ(PercentText(), "78 %");
    EXPECT_EQ(FileBytes(SettingsFile()), stored);
}

TEST_F(SettingsWindowTest, EmptyFileStartsAtTheDefaultAndStaysEmptyUntilClose) {
    WriteFileBytes(SettingsFile(), "");
    Start();
    EXPECT_EQ(Position(), 52u);
    EXPECT_EQ(FileBytes(SettingsFile()), "");
    Close();
    EXPECT_EQ(FileBytes(SettingsFile()), kDefaultBytes);
}

// A level to set on the slider and the exact bytes the file must then hold.
struct SavedLine {
    int level;
    const char* bytes;
};

// GoogleTest finds this by argument type and prints the level in failure messages; without it the
// struct would appear as raw bytes.
void PrintTo(const SavedLine& line, std::ostream* out) {
    *out << line.level;
}

// WithParamInterface adds only the parameter, because the window fixture already derives from
// testing::Test.
class SavedLineTest : public SettingsWindowTest, public testing::WithParamInterface<SavedLine> {};

TEST_P(SavedLineTest, CloseWritesTheSlidersLevelAsTheWholeFile) {
    WriteFileBytes(SettingsFile(), "77\r\nmore\r\nlines\r\n");
    Start();
    SetPosition(GetParam().level);
    Close();
    EXPECT_EQ(FileBytes(SettingsFile()), GetParam().bytes);
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"}) << "no temporary file stays behind";
}

// The levels cover one, two and three digits.
INSTANTIATE_TEST_SUITE_P(Levels, SavedLineTest,
                         testing::Values(SavedLine{0, "0\r\n"}, SavedLine{52, "52\r\n"}, SavedLine{255, "255\r\n"}),
                         [](const testing::TestParamInfo<SavedLine>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique in the suite, as in Level0, Level52 and Level255.
                             return "Level" + std::to_string(info.param.level);
                         });

// Deleting the file between the two closes makes a second write visible, since it would create the
// file again.
TEST_F(SettingsWindowTest, SecondCloseDoesNotWriteAgain) {
    Start();
    Close();
    ASSERT_TRUE(DeleteFileA(SettingsFile().c_str()));
    Close();
    EXPECT_EQ(Entries(), Names{});
}

// The level comes from the slider at close, not from the file, so the 9 read at the start survives
// the deletion.
TEST_F(SettingsWindowTest, FileDeletedWhileRunningIsWrittenAgainAtClose) {
    WriteFileBytes(SettingsFile(), "9\r\n");
    Start();
    ASSERT_TRUE(DeleteFileA(SettingsFile().c_str()));
    Close();
    EXPECT_EQ(FileBytes(SettingsFile()), "9\r\n");
}

// The end of the session frees the window and ends the process, so its
// handler is called here on its own.
TEST_F(SettingsWindowTest, EndOfSessionSavesAndCloseThenWritesNoMore) {
    Start();
    SetPosition(123);
    Form1->Form1EndSession(form_.get());
    EXPECT_EQ(FileBytes(SettingsFile()), "123\r\n");
    ASSERT_TRUE(DeleteFileA(SettingsFile().c_str()));
    Close();
    EXPECT_EQ(Entries(), Names{});
}

// The reverse order of the test above: whichever of the two handlers runs first does the only
// save.
TEST_F(SettingsWindowTest, EndOfSessionAfterCloseWritesNoMore) {
    Start();
    Close();
    ASSERT_TRUE(DeleteFileA(SettingsFile().c_str()));
    Form1->Form1EndSession(form_.get());
    EXPECT_EQ(Entries(), Names{});
}

TEST_F(SettingsFileTest, ADirectoryOfThatNameCountsAsMissing) {
    EXPECT_FALSE(SettingsFileExists(WidePath(SettingsFile()).c_str()));
    ASSERT_TRUE(CreateDirectoryA(SettingsFile().c_str(), nullptr));
    EXPECT_FALSE(SettingsFileExists(WidePath(SettingsFile()).c_str()));
    RemoveDirectoryA(SettingsFile().c_str());
    WriteFileBytes(SettingsFile(), "");
    EXPECT_TRUE(SettingsFileExists(WidePath(SettingsFile()).c_str()));
}

TEST_F(SettingsFileTest, DefaultOverADirectoryFailsAndLeavesNoFile) {
    ASSERT_TRUE(CreateDirectoryA(SettingsFile().c_str(), nullptr));
    const FileResult result = WriteDefaultSettings(WidePath(SettingsFile()).c_str());
    EXPECT_EQ(result.code, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(result.check, file_check::kWritingDefault + file_check::kOpenInPlace);
    EXPECT_TRUE(IsDirectory(SettingsFile()));
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

// Neither the replace nor the write in place can open a file held so; the
// failure told is that of the write in place, the last way tried.
TEST_F(SettingsFileTest, SavingOverAFileHeldOpenFailsAndKeepsItsBytes) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    FileHold hold(SettingsFile(), GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(hold.IsOpen());
    const FileResult result = WriteLevelFile(WidePath(SettingsFile()).c_str(), 200, file_check::kSaving);
    EXPECT_EQ(result.code, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(result.check, file_check::kSaving + file_check::kOpenInPlace);
    hold.Release();
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

// A program that shares everything (an indexer, say) can still keep the file
// from being replaced, but not from being written.
TEST_F(SettingsFileTest, SavingOverAFileHeldWithAllSharingSucceeds) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    FileHold hold(SettingsFile(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_TRUE(hold.IsOpen());
    const FileResult result = WriteLevelFile(WidePath(SettingsFile()).c_str(), 200, file_check::kSaving);
    EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
    hold.Release();
    EXPECT_EQ(FileBytes(SettingsFile()), "200\r\n");
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

// Which file a name stands for: a replace puts another one there, a write in
// place keeps it.
std::optional<std::uint64_t> FileIdentity(const std::string& path) {
    const UniqueFile file(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, 0, nullptr));
    if (!file) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
}

// What stands under a temporary file's name is not ours: the save of a
// missing file goes on without it and leaves it alone.
struct Occupant {
    const char* name;
    bool ownTemporaryName;  // this process's name, or the one once shared
    enum Kind { kDirectory, kFile, kFileHeldOpen } kind;
};

void PrintTo(const Occupant& occupant, std::ostream* out) {
    *out << occupant.name;
}

class OccupiedTemporaryNameTest : public SettingsFileTest, public testing::WithParamInterface<Occupant> {};

TEST_P(OccupiedTemporaryNameTest, SavingStillWritesTheLevel) {
    const Occupant& occupant = GetParam();
    const std::string name = occupant.ownTemporaryName ? TemporaryFile() : SharedTemporaryFile();
    std::unique_ptr<FileHold> hold;
    if (occupant.kind == Occupant::kDirectory) {
        ASSERT_TRUE(CreateDirectoryA(name.c_str(), nullptr));
    } else {
        WriteFileBytes(name, "someone else's");
        if (occupant.kind == Occupant::kFileHeldOpen) {
            hold = std::make_unique<FileHold>(name, GENERIC_READ | GENERIC_WRITE, 0);
            ASSERT_TRUE(hold->IsOpen());
        }
    }
    const FileResult result = WriteLevelFile(WidePath(SettingsFile()).c_str(), 200, file_check::kSaving);
    EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
    if (hold) hold->Release();
    EXPECT_EQ(FileBytes(SettingsFile()), "200\r\n");
    if (occupant.kind == Occupant::kDirectory) {
        EXPECT_TRUE(IsDirectory(name));
    } else {
        EXPECT_EQ(FileBytes(name), "someone else's");
    }
    EXPECT_EQ(Entries().size(), 2u) << "the file and what stood there, nothing more";
}

INSTANTIATE_TEST_SUITE_P(Occupants, OccupiedTemporaryNameTest,
                         testing::Values(Occupant{"SharedNameDirectory", false, Occupant::kDirectory},
                                         Occupant{"SharedNameFileHeldOpen", false, Occupant::kFileHeldOpen},
                                         Occupant{"OwnNameDirectory", true, Occupant::kDirectory},
                                         Occupant{"OwnNameFile", true, Occupant::kFile},
                                         Occupant{"OwnNameFileHeldOpen", true, Occupant::kFileHeldOpen}),
                         [](const testing::TestParamInfo<Occupant>& info) { return info.param.name; });

// In place of Sleep: no waiting, and whatever the test holds open is let go
// at the pause it names, as a scanner lets go of a file.
std::unique_ptr<FileHold> releasedAtPause;
int releasingPause = 1;
int pauses = 0;

VOID WINAPI CountedPause(DWORD) {
    if (++pauses >= releasingPause) releasedAtPause.reset();
}

// Puts the fake behind the retry's pause for the life of the object.
class ScriptedPauses {
public:
    ScriptedPauses() {
        pauses = 0;
        releasingPause = 1;
        PauseBeforeRetry = &CountedPause;
    }
    ~ScriptedPauses() {
        PauseBeforeRetry = &Sleep;
        releasedAtPause.reset();
    }
    ScriptedPauses(const ScriptedPauses&) = delete;
    ScriptedPauses& operator=(const ScriptedPauses&) = delete;
};

// Another copy, starting at the same moment, makes the file just before this
// one opens it for its default.
std::string madeByAnotherCopy;

BOOL WINAPI AnotherCopyMakesTheFile(DWORD) {
    if (!madeByAnotherCopy.empty()) WriteFileBytes(madeByAnotherCopy, "77\r\n");
    madeByAnotherCopy.clear();
    return TRUE;
}

TEST_F(SettingsFileTest, DefaultNeverTakesThePlaceOfAFileAnotherCopyJustMade) {
    madeByAnotherCopy = SettingsFile();
    WatchFileStep = &AnotherCopyMakesTheFile;
    const FileResult result = WriteDefaultSettings(WidePath(SettingsFile()).c_str());
    EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

// Another program has the file open in a way that refuses this open, and
// lets go of it a moment later.
struct HeldOpen {
    const char* name;
    DWORD access;
    bool reading;  // or saving
    int pausesHeld = 1;
};

void PrintTo(const HeldOpen& held, std::ostream* out) {
    *out << held.name;
}

class HeldOpenTest : public SettingsFileTest, public testing::WithParamInterface<HeldOpen> {};

TEST_P(HeldOpenTest, TheOpenWaitsForIt) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    const ScriptedPauses steps;
    releasingPause = GetParam().pausesHeld;
    releasedAtPause = std::make_unique<FileHold>(SettingsFile(), GetParam().access, FILE_SHARE_READ);
    ASSERT_TRUE(releasedAtPause->IsOpen());
    if (GetParam().reading) {
        const StoredLevel stored = ReadStoredLevel(WidePath(SettingsFile()).c_str());
        EXPECT_FALSE(stored.result.Failed()) << stored.result.code << " at " << stored.result.check;
        EXPECT_EQ(stored.level, 77u);
    } else {
        const FileResult result = WriteLevelFile(WidePath(SettingsFile()).c_str(), 200, file_check::kSaving);
        EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
        EXPECT_EQ(FileBytes(SettingsFile()), "200\r\n");
    }
    EXPECT_GT(pauses, 0);
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

INSTANTIATE_TEST_SUITE_P(Opens, HeldOpenTest,
                         testing::Values(HeldOpen{"ReadingWhileAnotherWrites", GENERIC_WRITE, true},
                                         HeldOpen{"WritingWhileAnotherReads", GENERIC_READ, false},
                                         // Seven other copies ahead of this one, each writing in place.
                                         HeldOpen{"WritingWhileOtherCopiesWrite", GENERIC_WRITE, false, 35}),
                         [](const testing::TestParamInfo<HeldOpen>& info) { return info.param.name; });

TEST_F(SettingsFileTest, ReadingAFileHeldWithoutSharingFails) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    FileHold hold(SettingsFile(), GENERIC_READ, 0);
    ASSERT_TRUE(hold.IsOpen());
    const StoredLevel stored = ReadStoredLevel(WidePath(SettingsFile()).c_str());
    EXPECT_EQ(stored.result.code, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(stored.result.check, file_check::kOpenForReading);
}

TEST_F(SettingsFileTest, ReadsTheLevelFromAFirstLineLongerThanABlock) {
    WriteFileBytes(SettingsFile(), "0000000005" + std::string(1000, '9') + "\r\n77\r\n");
    const StoredLevel stored = ReadStoredLevel(WidePath(SettingsFile()).c_str());
    EXPECT_FALSE(stored.result.Failed());
    EXPECT_EQ(stored.level, 5u);
}

TEST_F(SettingsFileTest, ALongPathIsNeverCut) {
    // 300 characters of name: a cut path would name another file here.
    const std::string path = settingsDirectory_ / std::string(300, 'v');
    const FileResult result = WriteLevelFile(WidePath(path).c_str(), 52, file_check::kSaving);
    const Names entries = Entries();
    if (result.Failed()) {
        EXPECT_EQ(entries, Names{});
    } else {
        EXPECT_EQ(entries, Names{std::string(300, 'v')});
    }
}

// A process of this test's program that waits, suspended, until the end.
class SuspendedProcess {
public:
    SuspendedProcess() {
        char exe[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, exe, MAX_PATH);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (!CreateProcessA(exe, nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &startup,
                            &info)) {
            return;
        }
        CloseHandle(info.hThread);
        process_.reset(info.hProcess);
        id_ = info.dwProcessId;
    }
    ~SuspendedProcess() { End(); }
    SuspendedProcess(const SuspendedProcess&) = delete;
    SuspendedProcess& operator=(const SuspendedProcess&) = delete;

    DWORD Id() const { return id_; }
    void End() {
        if (!process_) return;
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), 10000);
    }
    void Forget() { process_.reset(); }

private:
    UniqueKernelHandle process_;
    DWORD id_ = 0;
};

// A copy killed during its save, or whose temporary file another program
// held when it would have removed it, leaves that file behind: a later save
// removes it once its copy no longer runs, whether or not anything still
// holds a handle to that process. Nothing else goes.
TEST_F(SettingsFileTest, ASaveRemovesOnlyTheTemporaryFilesOfCopiesThatNoLongerRun) {
    SuspendedProcess running, ended, endedStillHeld;
    ASSERT_NE(running.Id(), 0u);
    ASSERT_NE(ended.Id(), 0u);
    ASSERT_NE(endedStillHeld.Id(), 0u);
    ended.End();
    ended.Forget();
    endedStillHeld.End();
    const auto temporary = [&](DWORD id) { return "Vitrell.ini." + std::to_string(id) + ".tmp"; };
    const Names kept{"Vitrell.ini",
                     "Vitrell.ini." + std::to_string(ended.Id()) + "x.tmp",
                     "Vitrell.ini.tmp",
                     "Vitrell.ini.tmp.tmp",
                     temporary(GetCurrentProcessId()),
                     temporary(running.Id())};
    for (const std::string& name : kept) WriteFileBytes(settingsDirectory_ / name, "77\r\n");
    for (const DWORD id : {ended.Id(), endedStillHeld.Id()})
        WriteFileBytes(settingsDirectory_ / temporary(id), "1\r\n");

    const FileResult result = WriteLevelFile(WidePath(SettingsFile()).c_str(), 200, file_check::kSaving);
    EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
    Names expected = kept;
    std::sort(expected.begin(), expected.end(),
              [](const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; });
    Names entries = Entries();
    std::sort(entries.begin(), entries.end(),
              [](const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; });
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(FileBytes(SettingsFile()), "200\r\n");
}

// A read-only file is refused as Windows refuses it, even where the system
// (Wine, its owner) would let the write go through.
TEST_F(SettingsFileTest, SavingOverAReadOnlyFileFailsAndKeepsItsBytes) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    ASSERT_TRUE(SetFileAttributesA(SettingsFile().c_str(), FILE_ATTRIBUTE_READONLY));
    const FileResult result = WriteLevelFile(WidePath(SettingsFile()).c_str(), 200, file_check::kSaving);
    EXPECT_EQ(result.code, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(result.check, file_check::kSaving + file_check::kOpenInPlace);
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
    EXPECT_EQ(GetFileAttributesA(SettingsFile().c_str()) & FILE_ATTRIBUTE_READONLY,
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    SetFileAttributesA(SettingsFile().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

// What the user set on the file stays with it: the save writes the same file.
struct UsersFile {
    const char* name;
    DWORD attributes;
    bool hardLink;
};

void PrintTo(const UsersFile& file, std::ostream* out) {
    *out << file.name;
}

class UsersFileTest : public SettingsFileTest, public testing::WithParamInterface<UsersFile> {};

TEST_P(UsersFileTest, SavingKeepsIt) {
    const UsersFile& users = GetParam();
    WriteFileBytes(SettingsFile(), "77\r\n");
    const std::string link = settingsDirectory_ / "link.ini";
    if (users.hardLink) {
        ASSERT_TRUE(CreateHardLinkA(link.c_str(), SettingsFile().c_str(), nullptr));
    }
    ASSERT_TRUE(SetFileAttributesA(SettingsFile().c_str(), users.attributes));
    const std::optional<std::uint64_t> before = FileIdentity(SettingsFile());
    ASSERT_TRUE(before);
    const FileResult result = WriteLevelFile(WidePath(SettingsFile()).c_str(), 200, file_check::kSaving);
    EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
    EXPECT_EQ(FileBytes(SettingsFile()), "200\r\n");
    EXPECT_EQ(FileIdentity(SettingsFile()), before) << "another file took its name";
    // A write adds the archive attribute, on Windows as here.
    EXPECT_EQ(GetFileAttributesA(SettingsFile().c_str()) & users.attributes, users.attributes);
    if (users.hardLink) {
        EXPECT_EQ(FileBytes(link), "200\r\n") << "the link was cut";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UsersFileTest,
    testing::Values(UsersFile{"Plain", FILE_ATTRIBUTE_ARCHIVE, false},
                    UsersFile{"Hidden", FILE_ATTRIBUTE_HIDDEN, false},
                    UsersFile{"HiddenSystemArchive",
                              FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE, false},
                    UsersFile{"HardLinked", FILE_ATTRIBUTE_ARCHIVE, true}),
    [](const testing::TestParamInfo<UsersFile>& info) { return info.param.name; });

// Every step of a write passes by here before it is taken: the test sees the
// file as a process ended there would leave it, and may make the step fail.
struct StepSeen {
    std::uint32_t check;
    std::optional<std::string> bytes;
};
std::string watchedFile;
std::vector<StepSeen> stepsSeen;
std::vector<std::uint32_t> failingChecks;
DWORD failingCode = 0;

BOOL WINAPI WatchedStep(DWORD check) {
    stepsSeen.push_back({check, FileBytes(watchedFile)});
    if (std::find(failingChecks.begin(), failingChecks.end(), check) == failingChecks.end()) return true;
    SetLastError(failingCode);
    return false;
}

class WatchedStepsTest : public SettingsFileTest {
protected:
    void SetUp() override {
        watchedFile = SettingsFile();
        stepsSeen.clear();
        failingChecks.clear();
        failingCode = 0;
        WatchFileStep = &WatchedStep;
    }
};

// The level in the file's first line, as the program reads it back.
std::optional<unsigned> FirstLineLevel(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    const std::size_t end = bytes->find("\r\n");
    if (end == std::string::npos || end == 0) return std::nullopt;
    const std::string line = bytes->substr(0, end);
    if (line.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return static_cast<unsigned>(std::stoul(line));
}

struct Overwrite {
    const char* name;
    const char* before;
    unsigned level;
    const char* after;
};

void PrintTo(const Overwrite& overwrite, std::ostream* out) {
    *out << overwrite.name;
}

class InPlaceStepsTest : public WatchedStepsTest, public testing::WithParamInterface<Overwrite> {};

// Wherever the process ends, a reader finds a whole level: the old or the new.
TEST_P(InPlaceStepsTest, TheFirstLineIsAWholeLevelAtEveryStep) {
    const Overwrite& overwrite = GetParam();
    WriteFileBytes(SettingsFile(), overwrite.before);
    const std::optional<unsigned> old = FirstLineLevel(std::string(overwrite.before));
    const FileResult result = WriteLevelFile(WidePath(SettingsFile()).c_str(), overwrite.level, file_check::kSaving);
    EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
    EXPECT_EQ(FileBytes(SettingsFile()), overwrite.after);
    ASSERT_GE(stepsSeen.size(), 5u) << "open, write, cut, flush, close";
    stepsSeen.push_back({0, FileBytes(SettingsFile())});
    for (const StepSeen& step : stepsSeen) {
        const std::optional<unsigned> level = FirstLineLevel(step.bytes);
        EXPECT_TRUE(level == old || level == overwrite.level)
            << "at " << step.check << ": \"" << step.bytes.value_or("(none)") << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Overwrites, InPlaceStepsTest,
                         testing::Values(Overwrite{"LongerLine", "7\r\n", 255, "255\r\n"},
                                         Overwrite{"ShorterLine", "255\r\n", 7, "7\r\n"},
                                         Overwrite{"FurtherLines", "52\r\nmore\r\n", 200, "200\r\n"}),
                         [](const testing::TestParamInfo<Overwrite>& info) { return info.param.name; });

// A step that fails ends the write there: the report names that step, and
// the file keeps a whole level, the old one unless the new one is in it by
// then. A default that cannot be written leaves the file empty, which reads
// as the default, as a process ended before its write would; a file that
// cannot be made stays missing.
struct FailingStep {
    const char* name;
    const char* before;  // null: no file
    std::uint32_t operation;
    std::vector<std::uint32_t> failing;
    DWORD code;
    std::uint32_t reported;
    const char* after;  // null: no file
};

void PrintTo(const FailingStep& step, std::ostream* out) {
    *out << step.name;
}

class FailingStepTest : public WatchedStepsTest, public testing::WithParamInterface<FailingStep> {};

TEST_P(FailingStepTest, ReportsTheStepAndKeepsAWholeLevel) {
    using namespace file_check;
    const FailingStep& step = GetParam();
    if (step.before) WriteFileBytes(SettingsFile(), step.before);
    failingChecks.clear();
    for (const std::uint32_t check : step.failing) failingChecks.push_back(step.operation + check);
    failingCode = step.code;
    const unsigned level = step.operation == kWritingDefault ? 52 : 200;
    const FileResult result = WriteLevelFile(WidePath(SettingsFile()).c_str(), level, step.operation);
    // A last error of 0 would read as success: it is told as 31.
    EXPECT_EQ(result.code, step.code != 0 ? step.code : static_cast<DWORD>(ERROR_GEN_FAILURE));
    EXPECT_EQ(result.check, step.operation + step.reported);
    EXPECT_EQ(FileBytes(SettingsFile()), step.after ? std::optional<std::string>(step.after) : std::nullopt);
    EXPECT_EQ(Entries(), step.after ? Names{"Vitrell.ini"} : Names{});
}

// One row to a line, which the formatter would take apart field by field.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, FailingStepTest, testing::Values(
    FailingStep{"WriteInPlaceDiskFull", "77\r\n", file_check::kSaving, {file_check::kWriteInPlace}, ERROR_DISK_FULL, file_check::kWriteInPlace, "77\r\n"},
    FailingStep{"CutInPlace", "255\r\n", file_check::kSaving, {file_check::kCutInPlace}, ERROR_DISK_FULL, file_check::kCutInPlace, "200\r\n"},
    FailingStep{"FlushInPlace", "77\r\n", file_check::kSaving, {file_check::kFlushInPlace}, ERROR_DISK_FULL, file_check::kFlushInPlace, "200\r\n"},
    FailingStep{"CloseInPlace", "77\r\n", file_check::kSaving, {file_check::kCloseInPlace}, ERROR_DISK_FULL, file_check::kCloseInPlace, "200\r\n"},
    FailingStep{"DefaultWriteDiskFull", nullptr, file_check::kWritingDefault, {file_check::kWriteInPlace}, ERROR_DISK_FULL, file_check::kWriteInPlace, ""},
    FailingStep{"DefaultFlush", nullptr, file_check::kWritingDefault, {file_check::kFlushInPlace}, ERROR_DISK_FULL, file_check::kFlushInPlace, "52\r\n"},
    FailingStep{"DirectoryRefusesNewFiles", nullptr, file_check::kWritingDefault, {file_check::kOpenInPlace}, ERROR_ACCESS_DENIED, file_check::kOpenInPlace, nullptr},
    FailingStep{"NoLastError", "77\r\n", file_check::kSaving, {file_check::kWriteInPlace}, 0, file_check::kWriteInPlace, "77\r\n"}),
    [](const testing::TestParamInfo<FailingStep>& info) { return info.param.name; });
// clang-format on

struct FailingRead {
    const char* name;
    std::uint32_t check;
};

void PrintTo(const FailingRead& read, std::ostream* out) {
    *out << read.name;
}

class FailingReadTest : public WatchedStepsTest, public testing::WithParamInterface<FailingRead> {};

TEST_P(FailingReadTest, ReportsTheStepAndLeavesTheFileAlone) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    failingChecks = {GetParam().check};
    failingCode = ERROR_READ_FAULT;
    const StoredLevel stored = ReadStoredLevel(WidePath(SettingsFile()).c_str());
    EXPECT_EQ(stored.result.code, static_cast<DWORD>(ERROR_READ_FAULT));
    EXPECT_EQ(stored.result.check, GetParam().check);
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingReadTest,
                         testing::Values(FailingRead{"Open", file_check::kOpenForReading},
                                         FailingRead{"Read", file_check::kRead},
                                         FailingRead{"Close", file_check::kCloseAfterReading}),
                         [](const testing::TestParamInfo<FailingRead>& info) { return info.param.name; });

// Answers in place of GetWindowsDirectoryA.
std::string fakeDirectory;
// Any value but 0 makes the fake fail with that code. It is shared by the tests below, so a test
// that sets it must put it back to 0.
DWORD fakeError = 0;
std::vector<UINT> askedSizes;

class SettingsPathTest : public testing::Test {
protected:
    void SetUp() override {
        fakeDirectory.clear();
        fakeError = 0;
        askedSizes.clear();
    }
};

UINT WINAPI FakeWindowsDirectory(LPWSTR buffer, UINT size) {
    askedSizes.push_back(size);
    if (fakeError != 0) {
        SetLastError(fakeError);
        return 0;
    }
    if (fakeDirectory.size() >= size) return static_cast<UINT>(fakeDirectory.size() + 1);
    lstrcpyW(buffer, WidePath(fakeDirectory).c_str());
    return static_cast<UINT>(fakeDirectory.size());
}

TEST_F(SettingsPathTest, IsTheWindowsDirectoryAndTheFileName) {
    fakeDirectory = "C:\\WINDOWS";
    const SettingsPath settings = SettingsFileInWindowsDirectory(&FakeWindowsDirectory);
    ASSERT_FALSE(settings.result.Failed());
    EXPECT_STREQ(settings.path.Text(), L"C:\\WINDOWS\\Vitrell.ini");

    fakeDirectory = "D:\\";
    EXPECT_STREQ(SettingsFileInWindowsDirectory(&FakeWindowsDirectory).path.Text(), L"D:\\\\Vitrell.ini");
}

TEST_F(SettingsPathTest, ADirectoryLongerThanAnyFixedBufferIsTakenWhole) {
    fakeDirectory = "C:\\" + std::string(400, 'w');
    const SettingsPath settings = SettingsFileInWindowsDirectory(&FakeWindowsDirectory);
    ASSERT_FALSE(settings.result.Failed());
    EXPECT_EQ(NarrowPath(settings.path.Text()), fakeDirectory + "\\Vitrell.ini");
    ASSERT_EQ(askedSizes.size(), 2u);
    EXPECT_EQ(askedSizes[1], fakeDirectory.size() + 1);
}

TEST_F(SettingsPathTest, AFailedQueryGivesItsErrorCode) {
    fakeError = 1234;
    const SettingsPath settings = SettingsFileInWindowsDirectory(&FakeWindowsDirectory);
    EXPECT_EQ(settings.result.code, 1234u);
    EXPECT_EQ(settings.result.check, file_check::kWindowsDirectory);
}

TEST_F(SettingsPathTest, ByDefaultAsksWindows) {
    wchar_t directory[1024] = {};
    ASSERT_GT(GetWindowsDirectoryW(directory, 1024), 0u);
    const SettingsPath settings = SettingsFileInWindowsDirectory();
    ASSERT_FALSE(settings.result.Failed());
    EXPECT_EQ(std::wstring(settings.path.Text()), std::wstring(directory) + L"\\Vitrell.ini");
}
}  // namespace
