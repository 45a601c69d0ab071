#pragma once
// How the program ends after a failed file step.
#include "settings/SettingsFile.h"

// The run-time error report: a message box captioned "Error" with no owner,
// then the end of the process with the error code as its exit code.
[[noreturn]] void ReportRuntimeError(FileResult failure);

// The same end without the message box, for when Windows is ending the
// session and nobody is there to read it.
[[noreturn]] void EndWithError(FileResult failure);
