// Vitrell: makes the window the user worked in translucent from the tray.
#include <windows.h>

#include "app/Form1.h"
#include "settings/RuntimeError.h"
#include "settings/SettingsFile.h"
#include "window/MainWindow.h"
#include "window/MessageLoop.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const SettingsPath settings = SettingsFileInWindowsDirectory();
    if (settings.result.Failed()) ReportRuntimeError(settings.result);
    std::unique_ptr<MainWindow> form = CreateForm1(Form1, nullptr, settings.path.Text());
    RunMessageLoop(form);
    ExitProcess(0);
}
