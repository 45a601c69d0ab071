#pragma once
// One owning type per kind of Win32 handle, so that nothing leaks and the
// order of release is the order of destruction.
#include <windows.h>

#include <utility>

template <typename Handle, auto Release, Handle Invalid = Handle{}>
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

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Invalid; }

    Handle release() { return std::exchange(handle_, Invalid); }
    void reset(Handle h = Invalid) {
        Handle old = std::exchange(handle_, h);
        if (old != Invalid) Release(old);
    }

private:
    Handle handle_ = Invalid;
};

namespace handles_detail {
inline void DestroyWindowHandle(HWND h) { ::DestroyWindow(h); }
inline void DestroyMenuHandle(HMENU h) { ::DestroyMenu(h); }
inline void DestroyIconHandle(HICON h) { ::DestroyIcon(h); }
inline void DeleteFontHandle(HFONT h) { ::DeleteObject(h); }
inline void CloseFileHandle(HANDLE h) { ::CloseHandle(h); }
}  // namespace handles_detail

using UniqueHwnd = UniqueHandle<HWND, handles_detail::DestroyWindowHandle>;
using UniqueMenu = UniqueHandle<HMENU, handles_detail::DestroyMenuHandle>;
using UniqueIcon = UniqueHandle<HICON, handles_detail::DestroyIconHandle>;
using UniqueFont = UniqueHandle<HFONT, handles_detail::DeleteFontHandle>;

// A kernel file handle, empty at INVALID_HANDLE_VALUE. That value is no
// constant expression, so it cannot be UniqueHandle's template argument.
class UniqueFile {
public:
    UniqueFile() = default;
    explicit UniqueFile(HANDLE h) : handle_(h) {}
    UniqueFile(const UniqueFile&) = delete;
    UniqueFile& operator=(const UniqueFile&) = delete;
    ~UniqueFile() { reset(); }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }

    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
    void reset() {
        HANDLE old = release();
        if (old != INVALID_HANDLE_VALUE) handles_detail::CloseFileHandle(old);
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};
