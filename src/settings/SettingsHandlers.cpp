// The holder's operations for the stored level.
#include "RuntimeError.h"
#include "SettingsFile.h"
#include "app/Form1.h"
#include "transparency/TrackBar.h"

namespace {
void CheckFileStep(FileResult result) {
    if (result.Failed()) ReportRuntimeError(result);
}
}  // namespace

void Form1Holder::LoadStoredLevel() {
    if (SettingsPath) {
        if (!SettingsFileExists(SettingsPath)) CheckFileStep(WriteDefaultSettings(SettingsPath));
        const StoredLevel stored = ReadStoredLevel(SettingsPath);
        CheckFileStep(stored.result);
        LevelTrackBar->SetPosition(static_cast<int>(stored.level));
        LevelLoaded = true;
    }
    ShowLevelPercent();
}

// The accept flag stays true: the close always goes ahead.
void Form1Holder::Form1Close(MainWindow*, bool&) {
    if (!LevelLoaded || LevelSaved) return;
    CheckFileStep(WriteLevelFile(SettingsPath, LevelTrackBar->Position(), file_check::kSaving));
    LevelSaved = true;
}

// Windows is ending the session: no close comes, and nobody would read a
// message box.
void Form1Holder::Form1EndSession(MainWindow*) {
    if (!LevelLoaded || LevelSaved) return;
    const FileResult result = WriteLevelFile(SettingsPath, LevelTrackBar->Position(), file_check::kSaving);
    if (result.Failed()) EndWithError(result);
    LevelSaved = true;
}
