#pragma once
// The message loop and the program-wide state it keeps.
#include <memory>

class MainWindow;

// The main window as the platform knows it: owner of the tray icon and of
// the about box. Set while the program runs, cleared when it ends.
extern MainWindow* AppMainWindow;
// Set once the message loop ends (WM_QUIT taken from the queue, or the main
// window's close accepted) or Windows is ending; it stays set.
extern bool AppTerminated;

// Runs until WM_QUIT or an accepted close of `form`, with what is queued
// behind either still dispatched, then frees the main window and everything
// it owns.
void RunMessageLoop(std::unique_ptr<MainWindow>& form);
