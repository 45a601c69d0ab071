/*
 * Both ways out hand the failure's code to ExitProcess, so neither returns to its caller.
 */
#include "settings/RuntimeError.h"

#include "base/Texts.h"
#include "settings/RuntimeErrorText.h"

void ReportRuntimeError(FileResult failure) {
    const RuntimeErrorText text = FormatRuntimeErrorText(failure.code, failure.check);
    // Blocks until dismissed, so the process outlives the report.
    MessageBoxW(nullptr, text.data(), texts::kRuntimeErrorCaption, MB_OK);
    ExitProcess(failure.code);
}

void EndWithError(FileResult failure) {
    ExitProcess(failure.code);
}
