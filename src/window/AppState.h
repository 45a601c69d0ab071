#pragma once
// The program-wide state that the message loop keeps, for the tray icon and
// the about box to read. Nothing of the project is included here, so that
// any file of the framework can take it.
class MainWindow;

// The main window as the platform knows it: owner of the tray icon and of
// the about box. Set while the program runs, cleared when it ends.
extern MainWindow* AppMainWindow;
// Set once the message loop ends (WM_QUIT taken from the queue, or the main
// window's close accepted) or Windows is ending; it stays set.
extern bool AppTerminated;
