// The holder's operations for the level and the foreground tracker.
#include "app/Controls.h"
#include "app/Form1.h"
#include "app/MainWindow.h"
#include "ForegroundTracker.h"
#include "Level.h"
#include "TrackBar.h"
#include "WindowAlpha.h"

void Form1Holder::ShowLevelPercent() {
    const PercentCaption caption = FormatPercentCaption(PercentForLevel(LevelTrackBar->Position()));
    PercentLabel->SetCaption(caption.data());
}

void Form1Holder::LevelTrackBarScroll(TrackBar*, bool, int, int) {
    ShowLevelPercent();
}

// Applies the slider's level to the program's own form, so its effect can be seen there; a scroll
// by itself changes only the percent caption and leaves the window's alpha alone.
void Form1Holder::TestButtonClick(Control*) {
    SetWindowAlpha(AlphaForLevel(LevelTrackBar->Position()), Form->Handle());
}

void Form1Holder::WatchTimerTick(Timer*) {
    TrackForeground();
}
