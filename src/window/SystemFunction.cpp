#include "window/SystemFunction.h"

ProcedureLookup LookUpProcedure = &GetProcAddress;
