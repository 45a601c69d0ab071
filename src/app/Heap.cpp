// The product's allocation goes straight to the process heap. The library's
// own operator new would bring the exception machinery and its messages
// into an executable that throws nothing.
#include <windows.h>

#include <cstddef>
#include <new>

void* operator new(std::size_t size) {
    void* p = HeapAlloc(GetProcessHeap(), 0, size ? size : 1);
    if (!p) ExitProcess(ERROR_NOT_ENOUGH_MEMORY);
    return p;
}

void operator delete(void* p) noexcept {
    if (p) HeapFree(GetProcessHeap(), 0, p);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

// A programming error (a fixed table out of room) ends the process with the
// exit code of the C run-time's abort, without its message box and signal,
// and without importing it.
extern "C" [[noreturn]] void abort() {
    ExitProcess(3);
}

// A call through an unfinished object's vtable. The library's version would
// bring the C++ run-time's terminate path; this one ends the process, as
// abort does. The name is the C++ ABI's, reserved for just such a
// definition.
extern "C" [[noreturn]] void __cxa_pure_virtual() {  // NOLINT(bugprone-reserved-identifier)
    abort();
}
