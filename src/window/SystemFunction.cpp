#include "window/SystemFunction.h"

namespace {
// The seam starts at a function of the program's own: clang reads an imported
// function's address from the import table at run time, and nothing runs
// initializers before the entry point (constinit keeps it so).
FARPROC WINAPI ProcedureAddress(HMODULE module, LPCSTR name) {
    return GetProcAddress(module, name);
}
}  // namespace

constinit ProcedureLookup LookUpProcedure = &ProcedureAddress;
