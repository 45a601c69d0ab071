#include "window/SystemFunction.h"

namespace {
// Every seam of the program starts at a function of its own: clang reads an
// imported function's address from the import table at run time, and
// nothing runs initializers before the entry point (constinit keeps it so).
FARPROC WINAPI ProcedureAddress(HMODULE module, LPCSTR name) {
    return GetProcAddress(module, name);
}
}  // namespace

constinit ProcedureLookup LookUpProcedure = &ProcedureAddress;

FARPROC SystemProcedure(const char* module, const char* name) {
    const HMODULE loaded = GetModuleHandleA(module);
    if (!loaded) return nullptr;
    return LookUpProcedure(loaded, name);
}
