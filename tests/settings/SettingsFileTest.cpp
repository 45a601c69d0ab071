// The settings file on disk: the operations themselves, and the level going
// in and out of the real window that CreateForm1 builds.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Controls.h"
#include "app/Form1.h"
#include "app/MainWindow.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTesting.h"
#include "support/WindowTesting.h"
#include "transparency/TrackBar.h"

namespace {
using Names = std::vector<std::string>;

// What a first start writes: the level in decimal and a CRLF, nothing else.
const char kDefaultBytes[] = "52\r\n";

// Test cases get an object of their own, so each works in its own empty directory; the destructor
// of directory_ removes whatever the case left there.
class SettingsFileTest : public testing::Test {
protected:
    std::string SettingsFile() const { return directory_ / "Vitrell.ini"; }
    // Must be the name the writer uses for its new content: the test that blocks this path with a
    // directory depends on it.
    std::string TemporaryFile() const { return directory_ / "Vitrell.ini.tmp"; }
    Names Entries() const { return DirectoryEntries(directory_.Path()); }

    TemporaryDirectory directory_;
};

// The window with the settings file of the test.
class SettingsWindowTest : public SettingsFileTest {
protected:
    // Destroys the window while path_ and directory_ still exist. In a test that never called
    // Start it resets a null pointer.
    void TearDown() override { form_.reset(); }

    // Any settings file a test needs must be on disk before this call, because the level is read
    // during creation. The path is kept in a member so that the pointer given to CreateForm1 stays
    // valid as long as the window.
    void Start() {
        path_ = SettingsFile();
        form_ = CreateForm1(Form1, nullptr, path_.c_str());
        PumpMessages();
    }
    // SendMessageA returns only after the close handler has run, so the file can be checked
    // straight afterwards. The form object stays alive in form_, which lets a test close it twice.
    void Close() {
        SendMessageA(form_->Handle(), WM_CLOSE, 0, 0);
        PumpMessages();
    }
    unsigned SliderLevel() const { return Form1->LevelTrackBar->Position(); }
    std::string PercentText() const { return WindowTextA(Form1->PercentLabel->Handle()); }

    std::string path_;
    std::unique_ptr<MainWindow> form_;
};

// Level 52 of 255 is 20.4 percent, shown as "20 %". The list of entries also proves that writing
// the default left no temporary file.
TEST_F(SettingsWindowTest, FirstStartWritesTheDefaultAndShowsIt) {
    Start();
    EXPECT_EQ(FileBytes(SettingsFile()), kDefaultBytes);
    EXPECT_EQ(SliderLevel(), 52u);
    EXPECT_EQ(PercentText(), "20 %");
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

// The second line is there to expose a rewrite: a start that saved would reduce the file to
// "200\r\n". Level 200 of 255 is 78.4 percent, shown as "78 %".
TEST_F(SettingsWindowTest, StartReadsTheStoredLevelAndLeavesTheFileAlone) {
    const std::string stored = "200\r\nsecond line\r\n";
    WriteFileBytes(SettingsFile(), stored);
    Start();
    EXPECT_EQ(SliderLevel(), 200u);
    EXPECT_EQ(PercentText(), "78 %");
    EXPECT_EQ(FileBytes(SettingsFile()), stored);
}

// An empty file still exists, so the start does not put the default in its place; only the slider
// falls back to 52, and the close then stores that.
TEST_F(SettingsWindowTest, EmptyFileStartsAtTheDefaultAndStaysEmptyUntilClose) {
    WriteFileBytes(SettingsFile(), "");
    Start();
    EXPECT_EQ(SliderLevel(), 52u);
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

// The old content is longer than any new one and starts with a level that is not among the
// parameters, so neither a skipped save nor leftover bytes can pass.
TEST_P(SavedLineTest, CloseWritesTheSlidersLevelAsTheWholeFile) {
    WriteFileBytes(SettingsFile(), "77\r\nmore\r\nlines\r\n");
    Start();
    Form1->LevelTrackBar->SetPosition(GetParam().level);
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
    // Differs from the default 52 that the start has just written, so the bytes checked below can
    // only come from the end-of-session handler.
    Form1->LevelTrackBar->SetPosition(123);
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
    EXPECT_FALSE(SettingsFileExists(SettingsFile().c_str()));
    ASSERT_TRUE(CreateDirectoryA(SettingsFile().c_str(), nullptr));
    EXPECT_FALSE(SettingsFileExists(SettingsFile().c_str()));
    // The directory has to go first, or WriteFileBytes could not create a file of that name and
    // would return silently. An empty file is enough to count as existing.
    RemoveDirectoryA(SettingsFile().c_str());
    WriteFileBytes(SettingsFile(), "");
    EXPECT_TRUE(SettingsFileExists(SettingsFile().c_str()));
}

TEST_F(SettingsFileTest, DefaultOverADirectoryFailsAndLeavesNoFile) {
    ASSERT_TRUE(CreateDirectoryA(SettingsFile().c_str(), nullptr));
    const FileResult result = WriteDefaultSettings(SettingsFile().c_str());
    EXPECT_EQ(result.code, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // The check number is a sum of the operation and the step that failed. Here the new content
    // was written, and only moving it over the directory failed; the entries below show that the
    // temporary file was removed again.
    EXPECT_EQ(result.check, file_check::kWritingDefault + file_check::kReplace);
    EXPECT_TRUE(IsDirectory(SettingsFile()));
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

TEST_F(SettingsFileTest, SavingOverAFileHeldOpenFailsAndKeepsItsBytes) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    // Sharing for reading only, without FILE_SHARE_DELETE, keeps others from replacing the file
    // while the hold lasts.
    FileHold hold(SettingsFile(), GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(hold.IsOpen());
    const FileResult result = WriteLevelFile(SettingsFile().c_str(), 200, file_check::kSaving);
    EXPECT_TRUE(result.Failed());
    EXPECT_EQ(result.check, file_check::kSaving + file_check::kReplace);
    hold.Release();
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
    EXPECT_EQ(Entries(), Names{"Vitrell.ini"});
}

TEST_F(SettingsFileTest, SavingThatCannotWriteTheNewContentKeepsTheOldFile) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    // Something else stands where the new content would be written.
    ASSERT_TRUE(CreateDirectoryA(TemporaryFile().c_str(), nullptr));
    const FileResult result = WriteLevelFile(SettingsFile().c_str(), 200, file_check::kSaving);
    EXPECT_TRUE(result.Failed());
    // The failure comes at the first step, before the old file is touched. Clean-up must then not
    // remove the directory that blocked the name.
    EXPECT_EQ(result.check, file_check::kSaving + file_check::kOpenTemporary);
    EXPECT_EQ(FileBytes(SettingsFile()), "77\r\n");
    EXPECT_TRUE(IsDirectory(TemporaryFile())) << "what was not ours stays";
}

TEST_F(SettingsFileTest, ReadingAFileHeldWithoutSharingFails) {
    WriteFileBytes(SettingsFile(), "77\r\n");
    // A share mode of 0 refuses every further open, so the read already fails at opening, with a
    // sharing violation.
    FileHold hold(SettingsFile(), GENERIC_READ, 0);
    ASSERT_TRUE(hold.IsOpen());
    const StoredLevel stored = ReadStoredLevel(SettingsFile().c_str());
    EXPECT_EQ(stored.result.code, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(stored.result.check, file_check::kOpenForReading);
}

TEST_F(SettingsFileTest, ReadsTheLevelFromAFirstLineLongerThanABlock) {
    // The first ten digits make 5. The thousand nines after them must not change that, and the 77
    // on the next line must not be taken instead.
    WriteFileBytes(SettingsFile(), "0000000005" + std::string(1000, '9') + "\r\n77\r\n");
    const StoredLevel stored = ReadStoredLevel(SettingsFile().c_str());
    EXPECT_FALSE(stored.result.Failed());
    EXPECT_EQ(stored.level, 5u);
}

TEST_F(SettingsFileTest, ALongPathIsNeverCut) {
    // 300 characters of name: a cut path would name another file here.
    const std::string path = directory_ / std::string(300, 'v');
    const FileResult result = WriteLevelFile(path.c_str(), 52, file_check::kSaving);
    const Names entries = Entries();
    // Either outcome is accepted as long as no shortened name appears: a failure leaves the
    // directory empty, a success leaves the full name.
    if (result.Failed()) {
        EXPECT_EQ(entries, Names{});
    } else {
        EXPECT_EQ(entries, Names{std::string(300, 'v')});
    }
}

// Answers in place of GetWindowsDirectoryA.
std::string fakeDirectory;
// Any value but 0 makes the fake fail with that code. It is shared by the tests below, so a test
// that sets it must put it back to 0.
DWORD fakeError = 0;
std::vector<UINT> askedSizes;

// Follows the contract of the real function: the length without the terminator on success, the
// size needed with it when the buffer is too small, 0 on failure. For "C:\WINDOWS", ten
// characters, a size of 11 gives 10 and a size of 10 gives 11.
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

TEST(SettingsPathTest, IsTheWindowsDirectoryAndTheFileName) {
    fakeDirectory = "C:\\WINDOWS";
    const SettingsPath settings = SettingsFileInWindowsDirectory(&FakeWindowsDirectory);
    ASSERT_FALSE(settings.result.Failed());
    EXPECT_STREQ(settings.path.Text(), "C:\\WINDOWS\\Vitrell.ini");

    // The separator is added even after a root that already ends in a backslash, hence the two in
    // a row.
    fakeDirectory = "D:\\";
    EXPECT_STREQ(SettingsFileInWindowsDirectory(&FakeWindowsDirectory).path.Text(), "D:\\\\Vitrell.ini");
}

TEST(SettingsPathTest, ADirectoryLongerThanAnyFixedBufferIsTakenWhole) {
    fakeDirectory = "C:\\" + std::string(400, 'w');
    // Earlier tests have recorded their sizes here too.
    askedSizes.clear();
    const SettingsPath settings = SettingsFileInWindowsDirectory(&FakeWindowsDirectory);
    ASSERT_FALSE(settings.result.Failed());
    EXPECT_EQ(std::string(settings.path.Text()), fakeDirectory + "\\Vitrell.ini");
    // The directory has 403 characters. The first buffer is too small and the fake answers 404;
    // the second query must ask for exactly that.
    ASSERT_EQ(askedSizes.size(), 2u);
    EXPECT_EQ(askedSizes[1], fakeDirectory.size() + 1);
}

TEST(SettingsPathTest, AFailedQueryGivesItsErrorCode) {
    fakeError = 1234;
    const SettingsPath settings = SettingsFileInWindowsDirectory(&FakeWindowsDirectory);
    // Reset at once, because the fake's state outlives this test.
    fakeError = 0;
    EXPECT_EQ(settings.result.code, 1234u);
    EXPECT_EQ(settings.result.check, file_check::kWindowsDirectory);
}

// Leaves out the argument, so the real system function answers, and compares with a direct call to
// it.
TEST(SettingsPathTest, ByDefaultAsksWindows) {
    char directory[1024] = {};
    ASSERT_GT(GetWindowsDirectoryA(directory, sizeof directory), 0u);
    const SettingsPath settings = SettingsFileInWindowsDirectory();
    ASSERT_FALSE(settings.result.Failed());
    EXPECT_EQ(std::string(settings.path.Text()), std::string(directory) + "\\Vitrell.ini");
}
}  // namespace
