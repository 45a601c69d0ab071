#pragma once
// The main window as CreateForm1 builds it, with a settings path of the
// test's own, and the controls the transparency tests drive.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/Files.h"
#include "window/MainWindow.h"

namespace transparency_test {
class FormFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND Main() const;
    HWND Group() const;
    HWND Slider() const;
    HWND Percent() const;
    HWND TestButton() const;

    unsigned Position() const;
    void SetPosition(unsigned level) const;  // as the program does: no notification
    std::string PercentText() const;

    // The file does not exist yet, as on a first start.
    TemporaryDirectory settingsDirectory_;
    const std::string settingsPath_ = settingsDirectory_ / "Vitrell.ini";
    const std::wstring wideSettingsPath_ = WidePath(settingsPath_);
    std::unique_ptr<MainWindow> form_;
};

// The caption the label should show for `level`, worked out independently:
// level / 255 * 100 in floating point, rounded, then " %".
std::string ExpectedCaption(unsigned level);
}  // namespace transparency_test
