// The holder's operations for the stored level.
#include "app/Form1.h"
#include "settings/RuntimeError.h"
#include "settings/SettingsFile.h"
#include "window/TrackBar.h"

namespace {
void CheckFileStep(FileResult result) {
    if (result.Failed()) ReportRuntimeError(result);
}

// Writes the slider's level once per run at most, and never a level that
// did not come from the file.
FileResult SaveLevelOnce(Form1Holder& f) {
    if (!f.LevelLoaded || f.LevelSaved) return {};
    f.LevelSaved = true;
    return WriteLevelFile(f.SettingsPath, f.LevelTrackBar->Position(), file_check::kSaving);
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
    CheckFileStep(SaveLevelOnce(*this));
}

// Windows is ending the session: no close comes, and nobody would read a
// message box.
void Form1Holder::Form1EndSession(MainWindow*) {
    const FileResult result = SaveLevelOnce(*this);
    if (result.Failed()) EndWithError(result);
}
