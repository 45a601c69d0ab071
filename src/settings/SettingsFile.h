#pragma once
// The settings file on disk: its path, the existence test, reading the level
// and writing it. Each operation reports the first failed step instead of
// acting on it; the caller decides how the program ends (RuntimeError.h).
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

// Which check saw a failure: the operation in the second byte, its step in
// the first. The run-time error report shows it after "at".
namespace file_check {
inline constexpr std::uint32_t kWindowsDirectory = 0x0101;
inline constexpr std::uint32_t kOpenForReading = 0x0201;
inline constexpr std::uint32_t kRead = 0x0202;
inline constexpr std::uint32_t kCloseAfterReading = 0x0203;
// Writing the file, for the default or to save the level; plus one step.
inline constexpr std::uint32_t kWritingDefault = 0x0300;
inline constexpr std::uint32_t kSaving = 0x0400;
// The temporary file. When it cannot be made or cannot take the file's
// place, the file is written in place instead, so those two steps are
// never reported.
inline constexpr std::uint32_t kOpenTemporary = 1;
inline constexpr std::uint32_t kWriteTemporary = 2;
inline constexpr std::uint32_t kFlushTemporary = 3;
inline constexpr std::uint32_t kCloseTemporary = 4;
inline constexpr std::uint32_t kReplace = 5;
// The write in place.
inline constexpr std::uint32_t kOpenInPlace = 6;
inline constexpr std::uint32_t kWriteInPlace = 7;
inline constexpr std::uint32_t kFlushInPlace = 8;
inline constexpr std::uint32_t kCloseInPlace = 9;
}  // namespace file_check

// 0, or the system's error code and the check that saw it.
struct FileResult {
    DWORD code = 0;
    std::uint32_t check = 0;

    bool Failed() const { return code != 0; }
};

// A NUL-terminated path on the heap, as long as it needs to be.
class PathText {
public:
    PathText() = default;
    // Room for `capacity` characters and the NUL, all NUL at first.
    explicit PathText(std::size_t capacity);
    // The parts one after the other.
    PathText(std::initializer_list<std::string_view> parts);

    char* Data() { return text_.get(); }
    const char* Text() const { return text_.get(); }

private:
    struct HeapFree {
        void operator()(char* text) const;
    };
    std::unique_ptr<char, HeapFree> text_;
};

// GetWindowsDirectoryA's shape, so that a test can answer in its place.
using WindowsDirectoryQuery = UINT(WINAPI*)(LPSTR buffer, UINT size);

struct SettingsPath {
    PathText path;
    FileResult result;
};

// The Windows directory followed by "\Vitrell.ini". The directory is asked
// for with a buffer as large as it says it needs: the path is never cut.
SettingsPath SettingsFileInWindowsDirectory(WindowsDirectoryQuery query = &GetWindowsDirectoryA);

// Whether the file exists; a directory of that name counts as missing.
bool SettingsFileExists(const char* path);

// MoveFileExA's and Sleep's shapes: where the write puts the temporary file
// in the file's place and where it waits before trying again. Tests replace
// them.
using FileMove = BOOL(WINAPI*)(LPCSTR from, LPCSTR to, DWORD flags);
using RetryPause = VOID(WINAPI*)(DWORD milliseconds);
extern FileMove MoveSettingsFile;
extern RetryPause PauseBeforeRetry;

// This process's own temporary file beside `path`: copies of the program
// that write at the same moment never meet there.
PathText TemporaryFilePath(const char* path);

// Writes `level` as the whole content of the file: first to the temporary
// file, flushed, which then replaces the file; a failure there keeps the
// file as it was. Another program may hold the file for a moment, so a
// refused open or replace is tried again for about 200 ms. When the
// temporary file cannot be made or cannot replace the file (a replace needs
// the right to delete the file, which writing does not), the file is
// written in place instead. The temporary file never stays behind.
//
// `operation` is file_check::kWritingDefault or file_check::kSaving. The
// default never takes the place of a file that stands there by then: that
// one was made by another copy of the program starting at the same moment.
FileResult WriteLevelFile(const char* path, unsigned level, std::uint32_t operation);

// The file with the default level.
FileResult WriteDefaultSettings(const char* path);

struct StoredLevel {
    unsigned level = 0;
    FileResult result;
};

// The level the file's first line holds (LevelText.h). An open refused for
// sharing is tried again for a while, as in WriteLevelFile.
StoredLevel ReadStoredLevel(const char* path);
