#include "SettingsFile.h"

#include <array>
#include <utility>

#include "LevelText.h"
#include "app/Handles.h"
#include "app/Texts.h"

namespace {
constexpr DWORD kReadBlock = 128;

// The most times the Windows directory is asked for when it keeps growing.
constexpr int kDirectoryQueries = 4;

FileResult FailedAt(std::uint32_t check) {
    const DWORD code = GetLastError();
    // An exit code of 0 would tell that all went well.
    return {code != 0 ? code : ERROR_GEN_FAILURE, check};
}

void CopyText(std::string_view from, char* to) {
    for (const char c : from) *to++ = c;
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

PathText::PathText(std::string_view a, std::string_view b) : PathText(a.size() + b.size()) {
    CopyText(a, text_.get());
    CopyText(b, text_.get() + a.size());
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

FileResult WriteLevelFile(const char* path, unsigned level, std::uint32_t operation) {
    using namespace file_check;
    const PathText temporary(path, texts::kTemporaryFileSuffix);
    UniqueFile file(CreateFileA(temporary.Text(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    // Nothing of ours exists yet; whatever stands under that name stays.
    if (!file) return FailedAt(operation + kOpenTemporary);

    const LevelLine line = FormatLevelLine(level);
    FileResult result;
    DWORD written = 0;
    if (!WriteFile(file.get(), line.bytes.data(), static_cast<DWORD>(line.size), &written, nullptr)) {
        result = FailedAt(operation + kWrite);
    } else if (written != line.size) {
        result = {ERROR_DISK_FULL, operation + kWrite};
    } else if (!FlushFileBuffers(file.get())) {
        result = FailedAt(operation + kFlush);
    }
    if (!CloseHandle(file.release()) && !result.Failed()) result = FailedAt(operation + kCloseTemporary);
    // Only complete, flushed content takes the file's place.
    if (!result.Failed() &&
        !MoveFileExA(temporary.Text(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        result = FailedAt(operation + kReplace);
    }
    if (result.Failed()) DeleteFileA(temporary.Text());
    return result;
}

FileResult WriteDefaultSettings(const char* path) {
    return WriteLevelFile(path, kDefaultLevel, file_check::kWritingDefault);
}

StoredLevel ReadStoredLevel(const char* path) {
    using namespace file_check;
    UniqueFile file(
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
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
