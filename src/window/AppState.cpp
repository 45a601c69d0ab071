#include "window/AppState.h"

MainWindow* AppMainWindow = nullptr;
bool AppTerminated = false;
