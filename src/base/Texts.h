#pragma once
// The program's own texts, in one place so that they are easy to review.
// They are UTF-16, for the wide (W) functions, so that they read right
// whatever code page the system uses for programs that are not Unicode.

namespace texts {
// Application shell.
extern const wchar_t kCaption[];            // main window and tray tooltip
extern const wchar_t kTransparencyGroup[];  // group box
extern const wchar_t kLevelCaption[];       // label above the slider
extern const wchar_t kTestButton[];
extern const wchar_t kAboutButton[];
extern const wchar_t kHideButton[];
extern const wchar_t* const kHomePageHost;  // build-time setting: the address's end
extern const wchar_t kAuthorName[];         // build-time setting
extern const wchar_t kLinkFontFace[];

// Transparency.
extern const wchar_t kPercentSuffix[];  // after the digits of the percentage

// Tray interaction.
extern const wchar_t kMenuOptions[];
extern const wchar_t kMenuAbout[];
extern const wchar_t kMenuExit[];
extern const wchar_t kMenuSeparator[];
extern const wchar_t kAboutTitle[];       // About..."<caption>", nothing between the full stops and the quote
extern const wchar_t kAboutProduct[];     // first line of the about box
extern const wchar_t kAboutCredit[];      // "Автор: ", the author, 25 blanks, the host
extern const wchar_t kHomePageAddress[];  // http://<host>

// Settings persistence.
extern const wchar_t kSettingsFileName[];     // appended to the Windows directory
extern const wchar_t kTemporaryFileSuffix[];  // a missing file is written beside its name first
extern const wchar_t kRuntimeErrorCaption[];
extern const wchar_t kRuntimeErrorTemplate[];  // the code and the check are written into it
}  // namespace texts
