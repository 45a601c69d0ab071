#pragma once
// Functions of the system's libraries that older systems lack, looked up at
// run time instead of imported, so that the program still starts there.
#include <windows.h>

// Where every such look-up goes; tests replace it.
using ProcedureLookup = FARPROC(WINAPI*)(HMODULE, LPCSTR);
extern ProcedureLookup LookUpProcedure;

// `name` of the already loaded `module`, or null where the system has none.
template <typename Function>
Function SystemFunction(const char* module, const char* name) {
    const HMODULE loaded = GetModuleHandleA(module);
    if (!loaded) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(LookUpProcedure(loaded, name)));
}
