/*
 * Builds the main form and reaches its controls through the global Form1, reading and moving the
 * slider by trackbar messages. The control accessors therefore need BuildForm to have run.
 */
#include "support/FormFixture.h"

#include <commctrl.h>

#include <cmath>

#include "app/Form1.h"
#include "support/WindowTesting.h"
#include "window/Controls.h"
#include "window/TrackBar.h"

void FormFixture::BuildForm(const char* settingsPath) {
    // Kept in the fixture, so that the pointer handed to CreateForm1 outlives the form.
    wideSettingsPath_ = settingsPath ? WidePath(settingsPath) : std::wstring();
    form_ = CreateForm1(Form1, nullptr, settingsPath ? wideSettingsPath_.c_str() : nullptr);
    ASSERT_NE(Main(), nullptr);
    ASSERT_NE(Slider(), nullptr);
}

HWND FormFixture::Group() const {
    return Form1->TransparencyGroupBox->Handle();
}
HWND FormFixture::Slider() const {
    return Form1->LevelTrackBar->Handle();
}
HWND FormFixture::Percent() const {
    return Form1->PercentLabel->Handle();
}
HWND FormFixture::TestButton() const {
    return Form1->TestButton->Handle();
}

unsigned FormFixture::Position() const {
    return static_cast<unsigned>(SendMessageA(Slider(), TBM_GETPOS, 0, 0));
}

void FormFixture::SetPosition(unsigned level) const {
    SendMessageA(Slider(), TBM_SETPOS, TRUE, static_cast<LPARAM>(level));
}

std::string FormFixture::PercentText() const {
    return TextOf(Percent());
}

std::string ExpectedCaption(unsigned level) {
    // For level 128, 128 / 255 * 100 is about 50.2, which rounds to "50 %".
    return std::to_string(std::lround(level / 255.0 * 100.0)) + " %";
}
