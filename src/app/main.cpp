// Vitrell: makes the window the user worked in translucent from the tray.
#include <windows.h>

#include "app/Form1.h"
#include "settings/RuntimeError.h"
#include "settings/SettingsFile.h"
#include "window/MainWindow.h"
#include "window/MessageLoop.h"

// The process starts here, with no C run-time start-up before it: nothing
// runs static constructors, TLS callbacks or atexit handlers, so every global
// of the program must be constant-initialized and trivially destructible
// (the link checks this). Nothing needs the command line or the environment.
extern "C" [[noreturn]] void WINAPI VitrellStart() {
    const SettingsPath settings = SettingsFileInWindowsDirectory();
    if (settings.result.Failed()) ReportRuntimeError(settings.result);
    std::unique_ptr<MainWindow> form = CreateForm1(Form1, nullptr, settings.path.Text());
    RunMessageLoop(form);
    ExitProcess(0);
}
