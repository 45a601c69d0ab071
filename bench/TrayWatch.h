#pragma once
// Stands where the shell's notification area is looked for, so that every
// Shell_NotifyIcon call of every process reaches this window first: the
// moment a process registers its icon is seen from outside, to the tick.
// Each call is passed on to the real notification area, so icons still show.
#include <windows.h>

class TrayWatch {
public:
    TrayWatch() = default;
    TrayWatch(const TrayWatch&) = delete;
    TrayWatch& operator=(const TrayWatch&) = delete;
    ~TrayWatch();

    bool Create();

    // Forgets what was seen and waits for the first icon of this process.
    void Expect(DWORD processId);

    // The performance-counter reading when the expected process's first
    // NIM_ADD arrived, or 0 while none has.
    LONGLONG AddedAt() const { return addedAt_; }
    // The window that owns that icon.
    HWND Owner() const { return owner_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCopyData(WPARAM wParam, const COPYDATASTRUCT& data);
    HWND Shell() const;

    HWND window_ = nullptr;
    DWORD processId_ = 0;
    LONGLONG addedAt_ = 0;
    HWND owner_ = nullptr;
};

// The window that owns the icon of a notification-area record as Wine's
// shell32 sends it (its first field, a 32-bit handle), or null when the
// record is too short to hold one.
HWND RecordOwner(const COPYDATASTRUCT& data);
