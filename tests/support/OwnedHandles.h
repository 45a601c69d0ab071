#pragma once
// Owned handles of the kinds that only tests hold, beside the product's own.
#include <windows.h>

#include "window/Handles.h"

using UniqueBitmap = UniqueHandle<HBITMAP, &::DeleteObject>;
using UniqueDc = UniqueHandle<HDC, &::DeleteDC>;
using UniqueHook = UniqueHandle<HHOOK, &::UnhookWindowsHookEx>;
using UniqueKey = UniqueHandle<HKEY, &::RegCloseKey>;
using UniqueModule = UniqueHandle<HMODULE, &::FreeLibrary>;
// A snapshot of the system's processes or threads: INVALID_HANDLE_VALUE when
// empty, as files.
using UniqueSnapshot = UniqueHandle<HANDLE, &::CloseHandle, -1>;

// The device context of the whole screen, as GetDC(nullptr) gives it.
inline int WINAPI ReleaseScreenDc(HDC dc) {
    return ReleaseDC(nullptr, dc);
}
using UniqueScreenDc = UniqueHandle<HDC, &ReleaseScreenDc>;
