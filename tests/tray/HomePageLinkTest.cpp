// The home-page link: what the shell is asked to open, caught by a stand-in
// for the browser registered for http:// in the test's Wine prefix.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "support/OwnedHandles.h"
#include "support/TrayFixture.h"
#include "support/WindowTesting.h"
#include "window/Controls.h"

namespace {
// Path below HKEY_CLASSES_ROOT. SetUp and TearDown both work on this key's unnamed value, so they
// must keep using the same path.
constexpr char kCommandKey[] = "http\\shell\\open\\command";

// Cuts the test program's own path at its last backslash, which is dropped too: "C:\t\tests.exe"
// gives "C:\t". The recorder is expected in that directory.
std::string TestDirectory() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string dir = path;
    return dir.substr(0, dir.find_last_of('\\'));
}

// A file that does not exist yet gives an empty list, so the test can poll before the recorder has
// first run.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Registers the recorder as the program that opens http:// addresses, and
// puts back what was there.
class TrayHomePageLinkTest : public TrayTest {
protected:
    void SetUp() override {
        TrayTest::SetUp();
        recordPath_ = settingsDirectory_ / "opened.txt";
        HKEY created = nullptr;
        ASSERT_EQ(
            RegCreateKeyExA(HKEY_CLASSES_ROOT, kCommandKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr),
            ERROR_SUCCESS);
        const UniqueKey key(created);
        char old[1024] = {};
        DWORD size = sizeof old;
        hadOld_ = RegQueryValueExA(key.get(), nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(old), &size) ==
                  ERROR_SUCCESS;
        old_ = old;
        // The quotes keep paths with spaces whole. The recorder gets the record file as argv[1]
        // and, in place of %1, the address as argv[2].
        const std::string command =
            "\"" + TestDirectory() + "\\vitrell_open_recorder.exe\" \"" + recordPath_ + "\" \"%1\"";
        // The size of a REG_SZ value counts its terminating null, hence the + 1.
        RegSetValueExA(key.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>(command.size() + 1));
    }

    void TearDown() override {
        HKEY opened = nullptr;
        if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kCommandKey, 0, KEY_ALL_ACCESS, &opened) == ERROR_SUCCESS) {
            const UniqueKey key(opened);
            if (hadOld_) {
                RegSetValueExA(key.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(old_.c_str()),
                               static_cast<DWORD>(old_.size() + 1));
            } else {
                // Only the unnamed value goes; the key itself stays, even if SetUp created it.
                RegDeleteValueA(key.get(), nullptr);
            }
        }
        DeleteFileA(recordPath_.c_str());
        TrayTest::TearDown();
    }

    // Sent rather than posted, so the label has handled both messages on return. The recorder is a
    // separate process and may write its line later.
    void ClickLink() {
        HWND label = Form1->HomePageLabel->Handle();
        SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(label, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }

    std::string recordPath_;
    std::string old_;
    // Tells a value that was absent from one that was there but empty.
    bool hadOld_ = false;
};

TEST_F(TrayHomePageLinkTest, EachClickOpensHttpAndTheHostTheLabelShows) {
    form_->Show();
    const std::string host = TextOf(Form1->HomePageLabel->Handle());
    ASSERT_FALSE(host.empty());

    ClickLink();
    // Waiting for the first line before clicking again keeps two recorder processes from running
    // into each other.
    ASSERT_TRUE(PumpUntil([&] { return ReadLines(recordPath_).size() >= 1; }, std::chrono::seconds(10)));
    ClickLink();
    ASSERT_TRUE(PumpUntil([&] { return ReadLines(recordPath_).size() >= 2; }, std::chrono::seconds(10)));

    const std::vector<std::string> opened = ReadLines(recordPath_);
    // The waits accept more lines than needed; this catches a click that opened the address twice
    // by then.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "http://" + host);
    EXPECT_EQ(opened[1], "http://" + host);
}
}  // namespace
