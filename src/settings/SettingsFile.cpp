#include "settings/SettingsFile.h"

#include <array>
#include <utility>

#include "base/Decimal.h"
#include "base/Texts.h"
#include "settings/LevelText.h"
#include "window/Handles.h"

namespace {
// The seams start at functions of the program's own, as LookUpProcedure's
// does (window/SystemFunction.cpp says why).
BOOL WINAPI MoveOrReplace(LPCSTR from, LPCSTR to, DWORD flags) {
    return MoveFileExA(from, to, flags);
}
VOID WINAPI Pause(DWORD milliseconds) {
    Sleep(milliseconds);
}
}  // namespace

constinit FileMove MoveSettingsFile = &MoveOrReplace;
constinit RetryPause PauseBeforeRetry = &Pause;

namespace {
constexpr DWORD kReadBlock = 128;

// The most times the Windows directory is asked for when it keeps growing.
constexpr int kDirectoryQueries = 4;

// Indexers, virus scanners and other copies of the program hold the file
// for a moment: a refused step is tried up to five times, 200 ms from the
// first try to the last.
constexpr int kTries = 5;
constexpr DWORD kPauseBetweenTries = 50;

// Between the file's name and the process id in the temporary file's name.
constexpr std::string_view kProcessIdSeparator = ".";

FileResult FailedAt(std::uint32_t check) {
    const DWORD code = GetLastError();
    // An exit code of 0 would tell that all went well.
    return {code != 0 ? code : ERROR_GEN_FAILURE, check};
}

void CopyText(std::string_view from, char* to) {
    for (const char c : from) *to++ = c;
}

std::size_t TotalSize(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    return size;
}

// Tries `attempt` again while it is refused with a sharing violation or
// `alsoPassing`, kTries times at most. The last error stays that of the
// last try.
template <typename Attempt>
bool TryWhileRefused(Attempt attempt, DWORD alsoPassing = ERROR_SHARING_VIOLATION) {
    for (int tries = 1;; ++tries) {
        if (attempt()) return true;
        const DWORD code = GetLastError();
        if (tries == kTries || (code != ERROR_SHARING_VIOLATION && code != alsoPassing)) return false;
        PauseBeforeRetry(kPauseBetweenTries);
    }
}

// Every open of the settings file shares reading only.
HANDLE OpenSettingsFile(const char* path, DWORD access, DWORD creation) {
    HANDLE file = INVALID_HANDLE_VALUE;
    TryWhileRefused([&] {
        file = CreateFileA(path, access, FILE_SHARE_READ, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
        return file != INVALID_HANDLE_VALUE;
    });
    return file;
}

struct WriteSteps {
    std::uint32_t open, write, flush, close;
};
constexpr WriteSteps kTemporarySteps{file_check::kOpenTemporary, file_check::kWriteTemporary,
                                     file_check::kFlushTemporary, file_check::kCloseTemporary};
constexpr WriteSteps kInPlaceSteps{file_check::kOpenInPlace, file_check::kWriteInPlace, file_check::kFlushInPlace,
                                   file_check::kCloseInPlace};

// Opens the file for writing, writes the line as its whole content, flushes
// and closes it. A failed step leaves the file as that step left it.
FileResult WriteLine(const char* path, DWORD creation, const LevelLine& line, std::uint32_t operation,
                     const WriteSteps& steps) {
    UniqueFile file(OpenSettingsFile(path, GENERIC_WRITE, creation));
    if (!file) return FailedAt(operation + steps.open);

    FileResult result;
    DWORD written = 0;
    if (!WriteFile(file.get(), line.bytes.data(), static_cast<DWORD>(line.size), &written, nullptr)) {
        result = FailedAt(operation + steps.write);
    } else if (written != line.size) {
        result = {ERROR_DISK_FULL, operation + steps.write};
    } else if (!FlushFileBuffers(file.get())) {
        result = FailedAt(operation + steps.flush);
    }
    if (!CloseHandle(file.release()) && !result.Failed()) result = FailedAt(operation + steps.close);
    return result;
}

// The file being replaced may be open elsewhere for a moment; on Windows
// that refuses the replace with either code.
FileResult PutInPlace(const char* temporary, const char* path, bool replacing, std::uint32_t operation) {
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replacing ? MOVEFILE_REPLACE_EXISTING : 0);
    if (TryWhileRefused([&] { return MoveSettingsFile(temporary, path, flags) != FALSE; }, ERROR_ACCESS_DENIED)) {
        return {};
    }
    return FailedAt(operation + file_check::kReplace);
}
}  // namespace

// Straight from the process heap, as the program's other allocations are.
PathText::PathText(std::size_t capacity)
    : text_(static_cast<char*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, capacity + 1))) {
    if (!text_) ExitProcess(ERROR_NOT_ENOUGH_MEMORY);
}

void PathText::HeapFree::operator()(char* text) const {
    ::HeapFree(GetProcessHeap(), 0, text);
}

PathText::PathText(std::initializer_list<std::string_view> parts) : PathText(TotalSize(parts)) {
    char* to = text_.get();
    for (const std::string_view part : parts) {
        CopyText(part, to);
        to += part.size();
    }
}

SettingsPath SettingsFileInWindowsDirectory(WindowsDirectoryQuery query) {
    const std::string_view fileName = texts::kSettingsFileName;
    UINT size = MAX_PATH;
    for (int attempt = 0; attempt < kDirectoryQueries; ++attempt) {
        PathText path(size + fileName.size());
        const UINT length = query(path.Data(), size);
        if (length == 0) return {{}, FailedAt(file_check::kWindowsDirectory)};
        if (length < size) {
            // Whatever the directory ends with: a drive root gives "\\".
            CopyText(fileName, path.Data() + length);
            return {std::move(path), {}};
        }
        // Too small: the answer is the size needed, its NUL included.
        size = length > size ? length : size + 1;
    }
    return {{}, {ERROR_INSUFFICIENT_BUFFER, file_check::kWindowsDirectory}};
}

bool SettingsFileExists(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

PathText TemporaryFilePath(const char* path) {
    const DecimalDigits processId = ToDecimal(GetCurrentProcessId());
    return PathText({path, kProcessIdSeparator, processId.View(), texts::kTemporaryFileSuffix});
}

FileResult WriteLevelFile(const char* path, unsigned level, std::uint32_t operation) {
    using namespace file_check;
    const bool writingDefault = operation == kWritingDefault;
    const LevelLine line = FormatLevelLine(level);
    const PathText temporary = TemporaryFilePath(path);
    // Made new: whatever stood under that name before stays as it was.
    FileResult result = WriteLine(temporary.Text(), CREATE_NEW, line, operation, kTemporarySteps);
    const bool madeTemporary = result.check != operation + kOpenTemporary;
    // Only complete, flushed content takes the file's place.
    if (!result.Failed()) result = PutInPlace(temporary.Text(), path, !writingDefault, operation);
    if (result.Failed() && madeTemporary) DeleteFileA(temporary.Text());

    if (result.check != operation + kOpenTemporary && result.check != operation + kReplace) return result;
    // A file that stands there now was made by another copy since the
    // existence test, with the same default.
    if (writingDefault && SettingsFileExists(path)) return {};
    return WriteLine(path, CREATE_ALWAYS, line, operation, kInPlaceSteps);
}

FileResult WriteDefaultSettings(const char* path) {
    return WriteLevelFile(path, kDefaultLevel, file_check::kWritingDefault);
}

StoredLevel ReadStoredLevel(const char* path) {
    using namespace file_check;
    UniqueFile file(OpenSettingsFile(path, GENERIC_READ, OPEN_EXISTING));
    if (!file) return {0, FailedAt(kOpenForReading)};

    FirstLineReader reader;
    std::array<char, kReadBlock> block;
    for (bool lineOver = false; !lineOver;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), block.data(), kReadBlock, &got, nullptr)) {
            // A pipe's writer that has gone is the end of the file.
            if (GetLastError() == ERROR_BROKEN_PIPE) break;
            return {0, FailedAt(kRead)};
        }
        if (got == 0) break;
        lineOver = reader.Take(std::string_view(block.data(), got));
    }
    const unsigned level = ParseLevelText(reader.LevelText());
    if (!CloseHandle(file.release())) return {0, FailedAt(kCloseAfterReading)};
    return {level, {}};
}
