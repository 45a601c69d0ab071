// Vitrell: makes the window the user worked in translucent from the tray.
#include <windows.h>

#include "Form1.h"
#include "MainWindow.h"
#include "MessageLoop.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::unique_ptr<MainWindow> form = CreateForm1(Form1, nullptr, nullptr);
    RunMessageLoop(form);
    ExitProcess(0);
}
