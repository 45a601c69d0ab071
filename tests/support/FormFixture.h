#pragma once
// The real program's main window as CreateForm1 builds it inside the test,
// and the controls the tests read and drive.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/Files.h"
#include "window/MainWindow.h"

class FormFixture : public testing::Test {
protected:
    // The form with settingsPath_, as on a first start. A fixture that wants
    // no settings file, or builds the form in its tests, says so in its own.
    void SetUp() override { BuildForm(settingsPath_.c_str()); }
    void TearDown() override { form_.reset(); }

    // With a path, the level is loaded from that file and saved to it; with
    // none, it is neither loaded nor saved.
    void BuildForm(const char* settingsPath);

    HWND Main() const { return form_ ? form_->Handle() : nullptr; }
    HWND Group() const;
    HWND Slider() const;
    HWND Percent() const;
    HWND TestButton() const;

    unsigned Position() const;
    void SetPosition(unsigned level) const;  // as the program does: no notification
    std::string PercentText() const;

    // In a directory of the test's own; the file does not exist yet.
    TemporaryDirectory settingsDirectory_;
    const std::string settingsPath_ = settingsDirectory_ / "Vitrell.ini";
    std::wstring wideSettingsPath_;  // what the form was given
    std::unique_ptr<MainWindow> form_;
};

// The caption the label should show for `level`, worked out independently:
// level / 255 * 100 in floating point, rounded, then " %".
std::string ExpectedCaption(unsigned level);
