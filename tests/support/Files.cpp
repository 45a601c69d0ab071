/*
 * Makes, reads, lists and removes real files through the ANSI Windows calls. TemporaryDirectory
 * creates its directory on construction and hands it to RemovePath on destruction, which empties
 * it recursively with the help of IsDirectory and DirectoryEntries. Handles are held by owning
 * types, so the early returns close them too.
 */
#include "support/Files.h"

#include <algorithm>
#include <atomic>

#include "support/OwnedHandles.h"

TemporaryDirectory::TemporaryDirectory() {
    // Shared by all instances: two directories made in one process within the same tick still get
    // different names.
    static std::atomic<unsigned> serial{0};
    char base[MAX_PATH + 1] = {};
    GetTempPathA(sizeof base, base);
    std::string root = base;
    if (!root.empty() && root.back() == '\\') root.pop_back();
    for (;;) {
        path_ = root + "\\vitrell-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(GetTickCount()) + "-" + std::to_string(serial++);
        if (CreateDirectoryA(path_.c_str(), nullptr)) return;
        // Only a taken name is worth another try, with the next serial; other errors would come
        // back each time and the loop would not end.
        if (GetLastError() != ERROR_ALREADY_EXISTS) return;
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    RemovePath(path_);
}

std::optional<std::string> FileBytes(const std::string& path) {
    const UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    std::string bytes;
    char block[4096];
    DWORD got = 0;
    while (ReadFile(file.get(), block, sizeof block, &got, nullptr) && got > 0) bytes.append(block, got);
    return bytes;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    const UniqueFile file(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    DWORD written = 0;
    WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::vector<std::string> DirectoryEntries(const std::string& directory) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const UniqueSearch search(FindFirstFileA((directory + "\\*").c_str(), &found));
    if (!search) return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search.get(), &found));
    // The search returns names in the file system's order, so sorting makes comparisons
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool IsDirectory(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so the directory bit alone would make a missing
    // path look like a directory.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void RemovePath(const std::string& path) {
    if (IsDirectory(path)) {
        // RemoveDirectoryA takes only an empty directory, so the contents go first.
        for (const std::string& name : DirectoryEntries(path)) RemovePath(path + "\\" + name);
        RemoveDirectoryA(path.c_str());
    } else {
        // DeleteFileA refuses a read-only file, so the attribute is cleared beforehand.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
    }
}

FileHold::FileHold(const std::string& path, DWORD access, DWORD share)
    : handle_(CreateFileA(path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

void FileHold::Release() {
    handle_.reset();
}

std::wstring WidePath(const std::string& path) {
    return std::wstring(path.begin(), path.end());
}
