#pragma once
// Files and directories that tests make, read and hold.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "window/Handles.h"

// A fresh, empty directory of its own under the temporary directory,
// removed with everything in it at the end.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// The file's bytes, or nothing when it cannot be read as a file.
std::optional<std::string> FileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// The names in a directory, without "." and "..", sorted.
std::vector<std::string> DirectoryEntries(const std::string& directory);

bool IsDirectory(const std::string& path);

// A path as the wide file API takes it; the tests' paths are ASCII.
std::wstring WidePath(const std::string& path);

// Removes a file or a directory with all it holds; no error if it is missing.
void RemovePath(const std::string& path);

// Holds a file open, as another program might, until destroyed.
class FileHold {
public:
    FileHold(const std::string& path, DWORD access, DWORD share);

    bool IsOpen() const { return static_cast<bool>(handle_); }
    void Release();

private:
    UniqueFile handle_;
};
