#pragma once
#include <windows.h>

class AboutDialog;

// Fills the about box's texts and takes ownership of its icon.
void ConfigureAboutDialog(AboutDialog& about, HICON icon);
