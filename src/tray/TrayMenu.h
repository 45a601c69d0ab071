#pragma once
// The tray menu's items. A menu addresses its items by their places,
// separators included: the places are defined here, beside the list.
#include "window/Menu.h"

enum class TrayMenuItem { kOptions, kFirstSeparator, kAbout, kSecondSeparator, kExit };

// Adds the items to an empty menu in that order, "Options" as the default.
void AddTrayMenuItems(Menu& menu);
