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
VOID WINAPI Pause(DWORD milliseconds) {
    Sleep(milliseconds);
}
BOOL WINAPI GoAhead(DWORD) {
    return TRUE;
}
}  // namespace

constinit RetryPause PauseBeforeRetry = &Pause;
constinit StepWatch WatchFileStep = &GoAhead;

namespace {
constexpr DWORD kReadBlock = 128;

// The most times the Windows directory is asked for when it keeps growing.
constexpr int kDirectoryQueries = 4;

// Indexers, virus scanners and other copies of the program hold the file
// for a moment, and copies closing together wait for one another's write
// in place: a refused step is tried up to 40 times, about 2 s from the
// first try to the last.
constexpr int kTries = 40;
constexpr DWORD kPauseBetweenTries = 50;

// Between the file's name and the process id in the temporary file's name.
constexpr wchar_t kProcessIdSeparator[] = L".";

FileResult FailedAt(std::uint32_t check) {
    const DWORD code = GetLastError();
    // An exit code of 0 would tell that all went well.
    return {code != 0 ? code : ERROR_GEN_FAILURE, check};
}

template <typename Char>
void CopyText(std::basic_string_view<Char> from, wchar_t* to) {
    for (const Char c : from) *to++ = static_cast<wchar_t>(c);
}

std::size_t TotalSize(std::initializer_list<std::wstring_view> parts) {
    std::size_t size = 0;
    for (const std::wstring_view part : parts) size += part.size();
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
UniqueFile OpenSettingsFile(const wchar_t* path, DWORD access, DWORD creation, std::uint32_t check) {
    HANDLE file = INVALID_HANDLE_VALUE;
    if (WatchFileStep(check)) {
        TryWhileRefused([&] {
            file = CreateFileW(path, access, FILE_SHARE_READ, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
            return file != INVALID_HANDLE_VALUE;
        });
    }
    return UniqueFile(file);
}

// Opens the file for writing, writes the line over its first bytes, cuts it
// after them, flushes and closes it. A failed step leaves the file as that
// step left it, its first line a whole level throughout.
FileResult WriteLine(const wchar_t* path, DWORD creation, const LevelLine& line, std::uint32_t operation) {
    using namespace file_check;
    UniqueFile file = OpenSettingsFile(path, GENERIC_WRITE, creation, operation + kOpenInPlace);
    if (!file) return FailedAt(operation + kOpenInPlace);

    FileResult result;
    DWORD written = 0;
    if (!WatchFileStep(operation + kWriteInPlace) ||
        !WriteFile(file.get(), line.bytes.data(), static_cast<DWORD>(line.size), &written, nullptr)) {
        result = FailedAt(operation + kWriteInPlace);
    } else if (written != line.size) {
        result = {ERROR_DISK_FULL, operation + kWriteInPlace};
    } else if (!WatchFileStep(operation + kCutInPlace) || !SetEndOfFile(file.get())) {
        result = FailedAt(operation + kCutInPlace);
    } else if (!WatchFileStep(operation + kFlushInPlace) || !FlushFileBuffers(file.get())) {
        result = FailedAt(operation + kFlushInPlace);
    }
    if ((!WatchFileStep(operation + kCloseInPlace) || !CloseHandle(file.release())) && !result.Failed()) {
        result = FailedAt(operation + kCloseInPlace);
    }
    return result;
}

// `path`, then the separator, `middle` and the temporary file's suffix.
PathText BesideFile(const wchar_t* path, std::wstring_view middle) {
    return PathText({path, kProcessIdSeparator, middle, texts::kTemporaryFileSuffix});
}

// Whether the texts are the same, unit for unit: lstrcmpW's equality
// without the import, and without its locale's ignorable characters.
bool SameText(const wchar_t* a, const wchar_t* b) {
    while (*a != L'\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A process that cannot be opened for another reason (another user's) is
// taken to run.
bool ProcessRuns(DWORD processId) {
    const UniqueKernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
    if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;
    return WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
}

// A copy ended during its save, or another program held its temporary file
// when it would have removed it: what such copies left beside the file goes.
// A running copy's is kept, and so is one whose id another program has
// taken since: it goes at a later save.
void RemoveStaleTemporaryFiles(const wchar_t* path) {
    const PathText pattern = BesideFile(path, L"*");
    WIN32_FIND_DATAW found;
    const UniqueSearch search(FindFirstFileW(pattern.Text(), &found));
    if (!search) return;
    do {
        // Every name found begins with "Vitrell.ini.", as long as "\Vitrell.ini".
        const wchar_t* at = found.cFileName + std::wstring_view(texts::kSettingsFileName).size();
        DWORD owner = 0;
        while (*at >= L'0' && *at <= L'9') owner = owner * 10 + static_cast<DWORD>(*at++ - L'0');
        if (SameText(at, texts::kTemporaryFileSuffix) && !ProcessRuns(owner)) {
            DeleteFileW(TemporaryFilePath(path, owner).Text());
        }
    } while (FindNextFileW(search.get(), &found));
}
}  // namespace

// Straight from the process heap, as the program's other allocations are.
PathText::PathText(std::size_t capacity)
    : text_(static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (capacity + 1) * sizeof(wchar_t)))) {
    if (!text_) ExitProcess(ERROR_NOT_ENOUGH_MEMORY);
}

void PathText::HeapFree::operator()(wchar_t* text) const {
    ::HeapFree(GetProcessHeap(), 0, text);
}

PathText::PathText(std::initializer_list<std::wstring_view> parts) : PathText(TotalSize(parts)) {
    wchar_t* to = text_.get();
    for (const std::wstring_view part : parts) {
        CopyText(part, to);
        to += part.size();
    }
}

SettingsPath SettingsFileInWindowsDirectory(WindowsDirectoryQuery query) {
    const std::wstring_view fileName = texts::kSettingsFileName;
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

bool SettingsFileExists(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

PathText TemporaryFilePath(const wchar_t* path, DWORD processId) {
    const DecimalDigits decimal = ToDecimal(processId);
    std::array<wchar_t, 10> digits;  // as many as DecimalDigits holds
    CopyText(decimal.View(), digits.data());
    return BesideFile(path, {digits.data(), decimal.size});
}

FileResult WriteLevelFile(const wchar_t* path, unsigned level, std::uint32_t operation) {
    using namespace file_check;
    RemoveStaleTemporaryFiles(path);
    const bool writingDefault = operation == kWritingDefault;
    const DWORD attributes = GetFileAttributesW(path);
    const bool missing = attributes == INVALID_FILE_ATTRIBUTES;
    if (!missing && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        // Made by another copy since the existence test, with the same default.
        if (writingDefault) return {};
        // Windows refuses to open it for writing; Wine lets its owner do so.
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return {ERROR_ACCESS_DENIED, operation + kOpenInPlace};
    }
    // The default is made new, so that it never takes the place of a file
    // that another copy makes at the same moment.
    const FileResult result =
        WriteLine(path, writingDefault && missing ? CREATE_NEW : OPEN_ALWAYS, FormatLevelLine(level), operation);
    if (writingDefault && result.code == ERROR_FILE_EXISTS && result.check == operation + kOpenInPlace) return {};
    return result;
}

FileResult WriteDefaultSettings(const wchar_t* path) {
    return WriteLevelFile(path, kDefaultLevel, file_check::kWritingDefault);
}

StoredLevel ReadStoredLevel(const wchar_t* path) {
    using namespace file_check;
    UniqueFile file = OpenSettingsFile(path, GENERIC_READ, OPEN_EXISTING, kOpenForReading);
    if (!file) return {0, FailedAt(kOpenForReading)};

    FirstLineReader reader;
    std::array<char, kReadBlock> block;
    for (bool lineOver = false; !lineOver;) {
        DWORD got = 0;
        if (!WatchFileStep(kRead) || !ReadFile(file.get(), block.data(), kReadBlock, &got, nullptr)) {
            // A pipe's writer that has gone is the end of the file.
            if (GetLastError() == ERROR_BROKEN_PIPE) break;
            return {0, FailedAt(kRead)};
        }
        if (got == 0) break;
        lineOver = reader.Take(std::string_view(block.data(), got));
    }
    const unsigned level = ParseLevelText(reader.LevelText());
    if (!WatchFileStep(kCloseAfterReading) || !CloseHandle(file.release())) return {0, FailedAt(kCloseAfterReading)};
    return {level, {}};
}
