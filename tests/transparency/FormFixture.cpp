#include "FormFixture.h"

#include <commctrl.h>

#include <cmath>

#include "window/Controls.h"
#include "window/TrackBar.h"

namespace transparency_test {
TempSettings::TempSettings() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA ends its result with a backslash, so the name follows directly. Process id and
    // tick count keep runs apart.
    directory_ = std::string(temp) + "vitrell-transparency-" + std::to_string(GetCurrentProcessId()) + "-" +
                 std::to_string(GetTickCount());
    CreateDirectoryA(directory_.c_str(), nullptr);
    path_ = directory_ + "\\Vitrell.ini";
}

TempSettings::~TempSettings() {
    // The file goes first because RemoveDirectoryA only removes an empty directory.
    DeleteFileA(path_.c_str());
    RemoveDirectoryA(directory_.c_str());
}

void FormFixture::SetUp() {
    form_ = CreateForm1(Form1, nullptr, settings_.Path());
    ASSERT_NE(Main(), nullptr);
    ASSERT_NE(Slider(), nullptr);
}

void FormFixture::TearDown() {
    form_.reset();
}

HWND FormFixture::Main() const { return form_ ? form_->Handle() : nullptr; }
HWND FormFixture::Group() const { return Form1->TransparencyGroupBox->Handle(); }
HWND FormFixture::Slider() const { return Form1->LevelTrackBar->Handle(); }
HWND FormFixture::Percent() const { return Form1->PercentLabel->Handle(); }
HWND FormFixture::TestButton() const { return Form1->TestButton->Handle(); }

unsigned FormFixture::Position() const {
    return static_cast<unsigned>(SendMessageA(Slider(), TBM_GETPOS, 0, 0));
}

void FormFixture::SetPosition(unsigned level) const {
    SendMessageA(Slider(), TBM_SETPOS, TRUE, static_cast<LPARAM>(level));
}

std::string FormFixture::PercentText() const {
    char text[64] = {};
    const int n = GetWindowTextA(Percent(), text, sizeof text);
    return std::string(text, n > 0 ? n : 0);
}

std::string ExpectedCaption(unsigned level) {
    // For level 128, 128 / 255.0 * 100.0 is 50.196, which lround turns into 50, giving "50 %".
    return std::to_string(std::lround(level / 255.0 * 100.0)) + " %";
}

namespace {
LRESULT CALLBACK TestWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace

HWND CreateTestWindow(DWORD exStyle, DWORD style, const char* title) {
    static const char kClass[] = "VitrellTransparencyTestWindow";
    WNDCLASSA wc{};
    wc.lpfnWndProc = &TestWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);  // the second registration fails harmlessly
    return CreateWindowExA(exStyle, kClass, title, style, 40, 40, 200, 120, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

namespace {
struct ClassCount {
    const char* className;
    int count;
};

BOOL CALLBACK CountWindow(HWND hwnd, LPARAM param) {
    auto* c = reinterpret_cast<ClassCount*>(param);
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    if (lstrcmpA(name, c->className) == 0) ++c->count;
    // TRUE keeps the enumeration going, so the count covers every top-level window of the thread.
    return TRUE;
}
}  // namespace

int ThreadWindowsOfClass(const char* className) {
    ClassCount c{className, 0};
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&c));
    return c.count;
}
}  // namespace transparency_test
