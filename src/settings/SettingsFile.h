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
// The write: over the old bytes, then the file is cut after them.
inline constexpr std::uint32_t kOpenInPlace = 6;
inline constexpr std::uint32_t kWriteInPlace = 7;
inline constexpr std::uint32_t kFlushInPlace = 8;
inline constexpr std::uint32_t kCloseInPlace = 9;
inline constexpr std::uint32_t kCutInPlace = 10;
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
    PathText(std::initializer_list<std::wstring_view> parts);

    wchar_t* Data() { return text_.get(); }
    const wchar_t* Text() const { return text_.get(); }

private:
    struct HeapFree {
        void operator()(wchar_t* text) const;
    };
    std::unique_ptr<wchar_t, HeapFree> text_;
};

// GetWindowsDirectoryW's shape, so that a test can answer in its place.
using WindowsDirectoryQuery = UINT(WINAPI*)(LPWSTR buffer, UINT size);

struct SettingsPath {
    PathText path;
    FileResult result;
};

// The Windows directory followed by "\Vitrell.ini". The directory is asked
// for with a buffer as large as it says it needs: the path is never cut.
SettingsPath SettingsFileInWindowsDirectory(WindowsDirectoryQuery query = &GetWindowsDirectoryW);

// Whether the file exists; a directory of that name counts as missing.
bool SettingsFileExists(const wchar_t* path);

// Sleep's shape: where a refused step waits before it is tried again. Tests
// replace it.
using RetryPause = VOID(WINAPI*)(DWORD milliseconds);
extern RetryPause PauseBeforeRetry;

// Asked before every step (file_check) whether to take it: a test looks at
// the file there, as a process ended at that moment would leave it, or
// makes the step fail by answering false with a last error.
using StepWatch = BOOL(WINAPI*)(DWORD check);
extern StepWatch WatchFileStep;

// The temporary file that a copy of an earlier version, with that process
// id, wrote beside `path` before it put it in the file's place.
PathText TemporaryFilePath(const wchar_t* path, DWORD processId = GetCurrentProcessId());

// Writes `level` as the whole content of the file, in place, so that it
// stays the same file with its attributes, security and links: the new line
// goes over the old bytes and only then is the file cut after it, so that
// its first line is at every moment a whole level, the old or the new, and
// no space is given up before the new bytes hold it. A missing file is made
// (a process ended before its first write leaves it empty, which reads as
// the default). A read-only file is refused, as Windows refuses to open it
// for writing. Another program, or other copies saving at the same moment,
// may hold the file for a while, so a refused open is tried again for about
// 2 s. Before that, temporary files that copies which no longer run left
// beside the file are removed.
//
// `operation` is file_check::kWritingDefault or file_check::kSaving. The
// default never takes the place of a file that stands there by then: that
// one was made by another copy of the program starting at the same moment.
FileResult WriteLevelFile(const wchar_t* path, unsigned level, std::uint32_t operation);

// The file with the default level.
FileResult WriteDefaultSettings(const wchar_t* path);

struct StoredLevel {
    unsigned level = 0;
    FileResult result;
};

// The level the file's first line holds (LevelText.h). An open refused for
// sharing is tried again for a while, as in WriteLevelFile.
StoredLevel ReadStoredLevel(const wchar_t* path);
