// The holder's operations for the stored level.
#include "app/Form1.h"
#include "settings/RuntimeError.h"
#include "settings/SettingsFile.h"
#include "window/TrackBar.h"

namespace {
void CheckFileStep(Form1Holder& f, FileResult result) {
    if (!result.Failed()) return;
    f.Reported = result;
    ReportRuntimeError(result);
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
        if (!SettingsFileExists(SettingsPath)) CheckFileStep(*this, WriteDefaultSettings(SettingsPath));
        const StoredLevel stored = ReadStoredLevel(SettingsPath);
        CheckFileStep(*this, stored.result);
        LevelTrackBar->SetPosition(static_cast<int>(stored.level));
        LevelLoaded = true;
    }
    ShowLevelPercent();
}

// The accept flag stays true: the close always goes ahead, except over a
// report on screen, which a quit would take down before anybody read it.
void Form1Holder::Form1Close(MainWindow*, bool& accept) {
    if (Reported.Failed()) {
        accept = false;
        return;
    }
    CheckFileStep(*this, SaveLevelOnce(*this));
}

// Windows is ending the session: no close comes, and nobody would read a
// message box, neither a new one nor one on screen.
void Form1Holder::Form1EndSession(MainWindow*) {
    const FileResult result = Reported.Failed() ? Reported : SaveLevelOnce(*this);
    if (result.Failed()) EndWithError(result);
}
