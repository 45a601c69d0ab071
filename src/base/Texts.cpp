#include "base/Texts.h"

#include <iterator>

#include "BuildSettings.h"

// The caption, which the about box's title quotes.
#define VITRELL_CAPTION L"Vitrell v1.0"
// What the link's address starts with, before the host.
#define VITRELL_HOME_PAGE_SCHEME L"http://"

namespace texts {
// Application shell.
const wchar_t kCaption[] = VITRELL_CAPTION;
const wchar_t kTransparencyGroup[] = L"&Прозрачность";
const wchar_t kLevelCaption[] = L"Прозрачность окон:";
const wchar_t kTestButton[] = L"&Test";
const wchar_t kAboutButton[] = L"About...";
const wchar_t kHideButton[] = L"Спрятать";
const wchar_t kAuthorName[] = VITRELL_AUTHOR_NAME;
const wchar_t kLinkFontFace[] = L"MS Serif";

// Transparency.
const wchar_t kPercentSuffix[] = L" %";

// Tray interaction.
const wchar_t kMenuOptions[] = L"&Опции";
const wchar_t kMenuAbout[] = L"&About...";
const wchar_t kMenuExit[] = L"&Выход";
const wchar_t kMenuSeparator[] = L"-";
// The about box's texts and the link's address are put together here, by
// the compiler, from the caption and the build settings: nothing is
// composed at run time, and nothing can be cut.
const wchar_t kAboutTitle[] = L"About...\"" VITRELL_CAPTION L"\"";
const wchar_t kAboutProduct[] = L"Программа";
// The author, 25 blanks, the host.
const wchar_t kAboutCredit[] = L"Автор: " VITRELL_AUTHOR_NAME L"                         " VITRELL_HOME_PAGE_HOST;
const wchar_t kHomePageAddress[] = VITRELL_HOME_PAGE_SCHEME VITRELL_HOME_PAGE_HOST;
// The host is stored once, as the address's end.
const wchar_t* const kHomePageHost = kHomePageAddress + std::size(VITRELL_HOME_PAGE_SCHEME) - 1;

// Settings persistence.
const wchar_t kSettingsFileName[] = L"\\Vitrell.ini";
const wchar_t kTemporaryFileSuffix[] = L".tmp";
const wchar_t kRuntimeErrorCaption[] = L"Error";
const wchar_t kRuntimeErrorTemplate[] = L"Runtime error     at 00000000";
}  // namespace texts
