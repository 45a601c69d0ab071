#pragma once
// The program's own texts, in one place so that their bytes are easy to
// review. Texts.cpp is compiled to Windows-1251: these are the bytes the
// ANSI API receives.

namespace texts {
// Application shell.
extern const char kCaption[];            // main window and tray tooltip
extern const char kTransparencyGroup[];  // group box
extern const char kLevelCaption[];       // label above the slider
extern const char kTestButton[];
extern const char kAboutButton[];
extern const char kHideButton[];
extern const char kHomePageHost[];  // build-time setting
extern const char kAuthorName[];    // build-time setting
extern const char kLinkFontFace[];

// Transparency.
extern const char kPercentSuffix[];  // after the digits of the percentage

// Tray interaction.
extern const char kMenuOptions[];
extern const char kMenuAbout[];
extern const char kMenuExit[];
extern const char kMenuSeparator[];
extern const char kAboutTitleLead[];   // the about box's title, before the caption
extern const char kAboutTitleEnd[];    // ... and after it
extern const char kAboutProduct[];     // first line of the about box
extern const char kAboutCreditLead[];  // credit line, before the author's name
extern const char kAboutCreditGap[];   // credit line, between the author and the host
extern const char kHomePageScheme[];   // the link's address, before the host

// Settings persistence.
// The file's names are wide, as the file API that takes them.
extern const wchar_t kSettingsFileName[];     // appended to the Windows directory
extern const wchar_t kTemporaryFileSuffix[];  // a missing file is written beside its name first
extern const char kRuntimeErrorCaption[];
extern const char kRuntimeErrorTemplate[];  // the code and the check are written into it
}  // namespace texts
