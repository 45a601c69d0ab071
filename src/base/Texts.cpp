#include "base/Texts.h"

#include "BuildSettings.h"

namespace texts {
// Application shell.
const wchar_t kCaption[] = L"Vitrell v1.0";
const wchar_t kTransparencyGroup[] = L"&Прозрачность";
const wchar_t kLevelCaption[] = L"Прозрачность окон:";
const wchar_t kTestButton[] = L"&Test";
const wchar_t kAboutButton[] = L"About...";
const wchar_t kHideButton[] = L"Спрятать";
const wchar_t kHomePageHost[] = VITRELL_HOME_PAGE_HOST;
const wchar_t kAuthorName[] = VITRELL_AUTHOR_NAME;
const wchar_t kLinkFontFace[] = L"MS Serif";

// Transparency.
const wchar_t kPercentSuffix[] = L" %";

// Tray interaction.
const wchar_t kMenuOptions[] = L"&Опции";
const wchar_t kMenuAbout[] = L"&About...";
const wchar_t kMenuExit[] = L"&Выход";
const wchar_t kMenuSeparator[] = L"-";
const wchar_t kAboutTitleLead[] = L"About...\"";
const wchar_t kAboutTitleEnd[] = L"\"";
const wchar_t kAboutProduct[] = L"Программа";
const wchar_t kAboutCreditLead[] = L"Автор: ";
const wchar_t kAboutCreditGap[] = L"                         ";  // 25 blanks
const wchar_t kHomePageScheme[] = L"http://";

// Settings persistence.
const wchar_t kSettingsFileName[] = L"\\Vitrell.ini";
const wchar_t kTemporaryFileSuffix[] = L".tmp";
const wchar_t kRuntimeErrorCaption[] = L"Error";
const wchar_t kRuntimeErrorTemplate[] = L"Runtime error     at 00000000";
}  // namespace texts
