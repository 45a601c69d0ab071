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
#include "support/FormFixture.h"
#include "support/Seams.h"
#include "support/WindowTesting.h"
#include "window/Controls.h"
#include "window/Handles.h"
#include "window/MainWindow.h"
#include "window/TrackBar.h"

namespace {
using Names = std::vector<std::string>;

const char kDefaultBytes[] = "52\r\n";

// The settings file in a directory of the test's own; a test that needs the
// form builds it.
class SettingsFileTest : public FormFixture {
protected:
    void SetUp() override {}

    std::string SettingsFile() const { return settingsPath_; }
    // This process's own, and the one name that all copies once shared.
    std::string TemporaryFile() const { return TemporaryFilePath(SettingsFile().c_str()).Text(); }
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

struct SavedLine {
    int level;
    const char* bytes;
};

void PrintTo(const SavedLine& line, std::ostream* out) {
    *out << line.level;
}

class SavedLineTest : public SettingsWindowTest, public testing::WithParamInterface<SavedLine> {};

TEST_P(SavedLineTest, CloseWritesTheSlidersLevelAsTheWholeFile) {
    WriteFileBytes(SettingsFile(), "77\r\nmore\r\nlines\r\n");
    Start();
    SetPosition(GetParam().level);
    Close();
    EXPECT_EQ(FileBytes(SettingsFile()), GetParam().bytes);
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"}) << "no temporary file stays behind";
}

INSTANTIATE_TEST_SUITE_P(Levels, SavedLineTest,
                         testing::Values(SavedLine{0, "0\r\n"}, SavedLine{52, "52\r\n"}, SavedLine{255, "255\r\n"}),
                         [](const testing::TestParamInfo<SavedLine>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(SettingsWindowTest, SecondCloseDoesNotWriteAgain) {
    Start();
    Close();
    ASSERT_TRUE(DeleteFileA(SettingsFile().c_str()));
    Close();
    EXPECT_EQ(Entries(), Names{});
}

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

TEST_F(SettingsWindowTest, EndOfSessionAfterCloseWritesNoMore) {
    Start();
    Close();
    ASSERT_TRUE(DeleteFileA(SettingsFile().c_str()));
    Form1->Form1EndSession(form_.get());
    EXPECT_EQ(Entries(), Names{});
}

TEST_F(SettingsFileTest, ADirectoryOfThatNameCountsAsMissing) {
    EXPECT_FALSE(SettingsFileExists(SettingsFile().c_str()));
    ASSERT_TRUE(CreateDirectoryA(SettingsFile().c_str(), nullptr));
    EXPECT_FALSE(SettingsFileExists(SettingsFile().c_str()));
    RemoveDirectoryA(SettingsFile().c_str());
    WriteFileBytes(SettingsFile(), "");
    EXPECT_TRUE(SettingsFileExists(SettingsFile().c_str()));
}

TEST_F(SettingsFileTest, DefaultOverADirectoryFailsAndLeavesNoFile) {
    ASSERT_TRUE(CreateDirectoryA(SettingsFile().c_str(), nullptr));
    const FileResult result = WriteDefaultSettings(SettingsFile().c_str());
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
    const FileResult result = WriteLevelFile(SettingsFile().c_str(), 200, file_check::kSaving);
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
    const FileResult result = WriteLevelFile(SettingsFile().c_str(), 200, file_check::kSaving);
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

// What stands under a temporary file's name is not ours: the save goes on
// without it and leaves it alone. Only under this process's own name does
// it keep the save from being a replace.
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
    WriteFileBytes(SettingsFile(), "77\r\n");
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
    const std::optional<std::uint64_t> before = FileIdentity(SettingsFile());
    const FileResult result = WriteLevelFile(SettingsFile().c_str(), 200, file_check::kSaving);
    EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
    if (hold) hold->Release();
    EXPECT_EQ(FileBytes(SettingsFile()), "200\r\n");
    EXPECT_EQ(FileIdentity(SettingsFile()) != before, !occupant.ownTemporaryName) << "the file was replaced";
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

// Answers in place of MoveFileExA from a script, one answer per call, the
// last one for every further call: 0 lets the real call answer, any other
// code refuses with it.
std::vector<DWORD> moveAnswers;
std::vector<DWORD> moveFlags;
// Run by the fake move before it answers, as another program would act.
void (*beforeMove)(const char* to) = nullptr;

BOOL WINAPI ScriptedMove(LPCSTR from, LPCSTR to, DWORD flags) {
    const std::size_t i = moveFlags.size();
    moveFlags.push_back(flags);
    if (beforeMove) beforeMove(to);
    const DWORD answer = moveAnswers.empty() ? 0 : moveAnswers[std::min(i, moveAnswers.size() - 1)];
    if (answer == 0) return MoveFileExA(from, to, flags);
    SetLastError(answer);
    return FALSE;
}

// In place of Sleep: no waiting, and whatever the test holds open is let go
// at the first pause, as a scanner lets go of a file.
std::unique_ptr<FileHold> releasedAtPause;
int pauses = 0;

VOID WINAPI CountedPause(DWORD) {
    ++pauses;
    releasedAtPause.reset();
}

// Puts the fakes behind the write's seams for the life of the object.
class ScriptedFileSteps {
public:
    explicit ScriptedFileSteps(std::vector<DWORD> answers) {
        moveAnswers = std::move(answers);
        moveFlags.clear();
        beforeMove = nullptr;
        pauses = 0;
    }
    ~ScriptedFileSteps() {
        releasedAtPause.reset();
        beforeMove = nullptr;
    }
    ScriptedFileSteps(const ScriptedFileSteps&) = delete;
    ScriptedFileSteps& operator=(const ScriptedFileSteps&) = delete;

private:
    ScopedSeam<FileMove> move_{MoveSettingsFile, &ScriptedMove};
    ScopedSeam<RetryPause> pause_{PauseBeforeRetry, &CountedPause};
};

struct RefusedReplace {
    const char* name;
    std::uint32_t operation;
    std::vector<DWORD> answers;
    std::size_t tries;
    bool replaced;  // or written in place
};

void PrintTo(const RefusedReplace& refused, std::ostream* out) {
    *out << refused.name;
}

class RefusedReplaceTest : public SettingsFileTest, public testing::WithParamInterface<RefusedReplace> {};

// However the replace goes, the level lands and no temporary file stays.
TEST_P(RefusedReplaceTest, TheLevelIsWrittenAllTheSame) {
    const RefusedReplace& refused = GetParam();
    const bool saving = refused.operation == file_check::kSaving;
    if (saving) WriteFileBytes(SettingsFile(), "77\r\n");
    const std::optional<std::uint64_t> before = FileIdentity(SettingsFile());
    const ScriptedFileSteps steps(refused.answers);
    const FileResult result = WriteLevelFile(SettingsFile().c_str(), saving ? 200 : 52, refused.operation);
    EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
    EXPECT_EQ(FileBytes(SettingsFile()), saving ? "200\r\n" : "52\r\n");
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
    EXPECT_EQ(moveFlags.size(), refused.tries) << "times the replace was tried";
    if (saving) {
        EXPECT_EQ(FileIdentity(SettingsFile()) != before, refused.replaced) << "the file was replaced";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedReplaceTest,
    testing::Values(
        RefusedReplace{
            "HeldForAMoment", file_check::kSaving, {ERROR_SHARING_VIOLATION, ERROR_ACCESS_DENIED, 0}, 3, true},
        RefusedReplace{"NoRightToDelete", file_check::kSaving, {ERROR_ACCESS_DENIED}, 5, false},
        RefusedReplace{"HeldThroughout", file_check::kSaving, {ERROR_SHARING_VIOLATION}, 5, false},
        RefusedReplace{"OtherFailure", file_check::kSaving, {ERROR_NOT_SAME_DEVICE}, 1, false},
        RefusedReplace{"DefaultWithoutRightToMove", file_check::kWritingDefault, {ERROR_ACCESS_DENIED}, 5, false}),
    [](const testing::TestParamInfo<RefusedReplace>& info) { return info.param.name; });

TEST_F(SettingsFileTest, RefusedReplaceAndRefusedWriteInPlaceReportTheWriteInPlace) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    FileHold hold(SettingsFile(), GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(hold.IsOpen());
    const ScriptedFileSteps steps({ERROR_ACCESS_DENIED});
    const FileResult result = WriteLevelFile(SettingsFile().c_str(), 200, file_check::kSaving);
    EXPECT_EQ(result.code, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(result.check, file_check::kSaving + file_check::kOpenInPlace);
    hold.Release();
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

// Another copy, starting at the same moment, makes the file just before this
// one would put its default there.
TEST_F(SettingsFileTest, DefaultNeverTakesThePlaceOfAFileAnotherCopyJustMade) {
    const ScriptedFileSteps steps({0});
    beforeMove = [](const char* to) { WriteFileBytes(to, "77\r\n"); };
    const FileResult result = WriteDefaultSettings(SettingsFile().c_str());
    EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

// Another program has the file open in a way that refuses this open, and
// lets go of it a moment later.
struct HeldOpen {
    const char* name;
    DWORD access;
    bool reading;  // or saving, with a replace that cannot be made
};

void PrintTo(const HeldOpen& held, std::ostream* out) {
    *out << held.name;
}

class HeldOpenTest : public SettingsFileTest, public testing::WithParamInterface<HeldOpen> {};

TEST_P(HeldOpenTest, TheOpenWaitsForIt) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    // Refused for good, so that only the write in place can save.
    const ScriptedFileSteps steps({ERROR_NOT_SAME_DEVICE});
    releasedAtPause = std::make_unique<FileHold>(SettingsFile(), GetParam().access, FILE_SHARE_READ);
    ASSERT_TRUE(releasedAtPause->IsOpen());
    if (GetParam().reading) {
        const StoredLevel stored = ReadStoredLevel(SettingsFile().c_str());
        EXPECT_FALSE(stored.result.Failed()) << stored.result.code << " at " << stored.result.check;
        EXPECT_EQ(stored.level, 77u);
    } else {
        const FileResult result = WriteLevelFile(SettingsFile().c_str(), 200, file_check::kSaving);
        EXPECT_FALSE(result.Failed()) << result.code << " at " << result.check;
        EXPECT_EQ(FileBytes(SettingsFile()), "200\r\n");
    }
    EXPECT_GT(pauses, 0);
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

INSTANTIATE_TEST_SUITE_P(Opens, HeldOpenTest,
                         testing::Values(HeldOpen{"ReadingWhileAnotherWrites", GENERIC_WRITE, true},
                                         HeldOpen{"WritingWhileAnotherReads", GENERIC_READ, false}),
                         [](const testing::TestParamInfo<HeldOpen>& info) { return info.param.name; });

TEST_F(SettingsFileTest, ReadingAFileHeldWithoutSharingFails) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    FileHold hold(SettingsFile(), GENERIC_READ, 0);
    ASSERT_TRUE(hold.IsOpen());
    const StoredLevel stored = ReadStoredLevel(SettingsFile().c_str());
    EXPECT_EQ(stored.result.code, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(stored.result.check, file_check::kOpenForReading);
}

TEST_F(SettingsFileTest, ReadsTheLevelFromAFirstLineLongerThanABlock) {
    WriteFileBytes(SettingsFile(), "0000000005" + std::string(1000, '9') + "\r\n77\r\n");
    const StoredLevel stored = ReadStoredLevel(SettingsFile().c_str());
    EXPECT_FALSE(stored.result.Failed());
    EXPECT_EQ(stored.level, 5u);
}

TEST_F(SettingsFileTest, ALongPathIsNeverCut) {
    // 300 characters of name: a cut path would name another file here.
    const std::string path = settingsDirectory_ / std::string(300, 'v');
    const FileResult result = WriteLevelFile(path.c_str(), 52, file_check::kSaving);
    const Names entries = Entries();
    if (result.Failed()) {
        EXPECT_EQ(entries, Names{});
    } else {
        EXPECT_EQ(entries, Names{std::string(300, 'v')});
    }
}

// Answers in place of GetWindowsDirectoryA.
std::string fakeDirectory;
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

UINT WINAPI FakeWindowsDirectory(LPSTR buffer, UINT size) {
    askedSizes.push_back(size);
    if (fakeError != 0) {
        SetLastError(fakeError);
        return 0;
    }
    if (fakeDirectory.size() >= size) return static_cast<UINT>(fakeDirectory.size() + 1);
    lstrcpyA(buffer, fakeDirectory.c_str());
    return static_cast<UINT>(fakeDirectory.size());
}

TEST_F(SettingsPathTest, IsTheWindowsDirectoryAndTheFileName) {
    fakeDirectory = "C:\\WINDOWS";
    const SettingsPath settings = SettingsFileInWindowsDirectory(&FakeWindowsDirectory);
    ASSERT_FALSE(settings.result.Failed());
    EXPECT_STREQ(settings.path.Text(), "C:\\WINDOWS\\Vitrell.ini");

    fakeDirectory = "D:\\";
    EXPECT_STREQ(SettingsFileInWindowsDirectory(&FakeWindowsDirectory).path.Text(), "D:\\\\Vitrell.ini");
}

TEST_F(SettingsPathTest, ADirectoryLongerThanAnyFixedBufferIsTakenWhole) {
    fakeDirectory = "C:\\" + std::string(400, 'w');
    const SettingsPath settings = SettingsFileInWindowsDirectory(&FakeWindowsDirectory);
    ASSERT_FALSE(settings.result.Failed());
    EXPECT_EQ(std::string(settings.path.Text()), fakeDirectory + "\\Vitrell.ini");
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
    char directory[1024] = {};
    ASSERT_GT(GetWindowsDirectoryA(directory, sizeof directory), 0u);
    const SettingsPath settings = SettingsFileInWindowsDirectory();
    ASSERT_FALSE(settings.result.Failed());
    EXPECT_EQ(std::string(settings.path.Text()), std::string(directory) + "\\Vitrell.ini");
}
}  // namespace
