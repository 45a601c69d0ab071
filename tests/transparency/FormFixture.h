#pragma once
// The main window as CreateForm1 builds it, with a settings path of the
// test's own, and the controls the transparency tests drive.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Form1.h"
#include "window/MainWindow.h"

namespace transparency_test {
// A settings path in a directory of the test's own; the file does not exist
// yet, as on a first start. Removed again with the object.
class TempSettings {
public:
    TempSettings();
    ~TempSettings();
    const char* Path() const { return path_.c_str(); }

private:
    std::string directory_;
    std::string path_;
};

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

    TempSettings settings_;
    std::unique_ptr<MainWindow> form_;
};

// The caption the label should show for `level`, worked out independently:
// level / 255 * 100 in floating point, rounded, then " %".
std::string ExpectedCaption(unsigned level);

// A top-level window of a class of the test's own.
HWND CreateTestWindow(DWORD exStyle, DWORD style, const char* title);

// Top-level windows of this thread with the class; "#32770" counts dialog
// and message boxes.
int ThreadWindowsOfClass(const char* className);
}  // namespace transparency_test
