// The holder's operations for the level and the foreground tracker.
#include "app/Form1.h"
#include "transparency/ForegroundTracker.h"
#include "transparency/Level.h"
#include "transparency/WindowAlpha.h"
#include "window/Controls.h"
#include "window/MainWindow.h"
#include "window/TrackBar.h"

void Form1Holder::ShowLevelPercent() {
    const PercentCaption caption = FormatPercentCaption(PercentForLevel(LevelTrackBar->Position()));
    PercentLabel->SetCaption(caption.data());
}

void Form1Holder::LevelTrackBarScroll(TrackBar*, const TrackBarScroll&) {
    ShowLevelPercent();
}

void Form1Holder::TestButtonClick(Control*) {
    SetWindowAlpha(AlphaForLevel(LevelTrackBar->Position()), Form->Handle());
}

void Form1Holder::WatchTimerTick(Timer*) {
    TrackForeground();
}
