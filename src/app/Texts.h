#pragma once
// The program's own texts, in one place so that their bytes are easy to
// review. Texts.cpp is compiled to Windows-1251: these are the bytes the
// ANSI API receives.

namespace texts {
// Application shell.
extern const char kCaption[];             // main window and tray tooltip
extern const char kTransparencyGroup[];   // group box
extern const char kLevelCaption[];        // label above the slider
extern const char kInitialPercent[];      // percentage before any level is loaded
extern const char kTestButton[];
extern const char kAboutButton[];
extern const char kHideButton[];
extern const char kHomePageHost[];        // build-time setting
extern const char kAuthorName[];          // build-time setting
extern const char kLinkFontFace[];

// Tray interaction.
extern const char kMenuOptions[];
extern const char kMenuAbout[];
extern const char kMenuExit[];
extern const char kMenuSeparator[];

// Settings persistence.
}  // namespace texts
