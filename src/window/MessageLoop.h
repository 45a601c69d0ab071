#pragma once
// The message loop; the state it keeps for the program is in AppState.h.
#include <memory>

class MainWindow;

// Runs until WM_QUIT or an accepted close of `form`, with what is queued
// behind either still dispatched, then frees the main window and everything
// it owns.
void RunMessageLoop(std::unique_ptr<MainWindow>& form);
