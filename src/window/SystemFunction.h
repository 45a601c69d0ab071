#pragma once
// Functions of the system's libraries that older systems lack, looked up at
// run time instead of imported, so that the program still starts there.
#include <windows.h>

// Where every such look-up goes; tests replace it.
using ProcedureLookup = FARPROC(WINAPI*)(HMODULE, LPCSTR);
extern ProcedureLookup LookUpProcedure;

// `name` of the already loaded `module`, or null where the system has none.
FARPROC SystemProcedure(const char* module, const char* name);

// The same, as the function type it has.
template <typename Function>
Function SystemFunction(const char* module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(SystemProcedure(module, name)));
}
