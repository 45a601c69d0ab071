#pragma once
// Every Win32 handle the program holds is owned by a UniqueHandle, so that
// nothing leaks and the order of release is the order of destruction.
#include <windows.h>

#include <cstdint>
#include <utility>

// Owns a `Handle` and releases it with `Close`. `Invalid` is the value that
// owns nothing; it is an integer because INVALID_HANDLE_VALUE, a cast, is no
// constant expression.
template <typename Handle, auto Close, std::intptr_t Invalid = 0>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle h) : handle_(h) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~UniqueHandle() { reset(); }

    static Handle InvalidValue() { return reinterpret_cast<Handle>(Invalid); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != InvalidValue(); }

    Handle release() { return std::exchange(handle_, InvalidValue()); }
    void reset(Handle h = InvalidValue()) {
        const Handle old = std::exchange(handle_, h);
        if (old != InvalidValue()) Close(old);
    }

private:
    Handle handle_ = InvalidValue();
};

using UniqueHwnd = UniqueHandle<HWND, &::DestroyWindow>;
using UniqueMenu = UniqueHandle<HMENU, &::DestroyMenu>;
using UniqueIcon = UniqueHandle<HICON, &::DestroyIcon>;
using UniqueFont = UniqueHandle<HFONT, &::DeleteObject>;
// A kernel file handle: CreateFile reports a failure as INVALID_HANDLE_VALUE.
using UniqueFile = UniqueHandle<HANDLE, &::CloseHandle, -1>;
// Events, processes and threads: null when empty, unlike files.
using UniqueKernelHandle = UniqueHandle<HANDLE, &::CloseHandle>;
using UniqueSearch = UniqueHandle<HANDLE, &::FindClose, -1>;
