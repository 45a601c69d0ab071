/*
 * Prepares the level slider through trackbar messages.
 */
#include "transparency/LevelSlider.h"

#include "transparency/Level.h"

void ConfigureLevelTrackBar(TrackBar& slider) {
    HWND h = slider.Handle();
    // The minimum is not sent: a new trackbar's is 0.
    SendMessageA(h, TBM_SETRANGEMAX, TRUE, kMaxLevel);
    // Ignored unless the trackbar has TBS_FIXEDLENGTH.
    SendMessageA(h, TBM_SETTHUMBLENGTH, 16, 0);
    SendMessageA(h, TBM_SETPAGESIZE, 0, 2);
    SendMessageA(h, TBM_SETTICFREQ, 1, 0);
    SendMessageA(h, TBM_SETPOS, TRUE, kInitialLevel);
}
