#include "base/Texts.h"

#include "BuildSettings.h"

namespace texts {
// Application shell.
const char kCaption[] = "Vitrell v1.0";
const char kTransparencyGroup[] = "&Прозрачность";
const char kLevelCaption[] = "Прозрачность окон:";
const char kTestButton[] = "&Test";
const char kAboutButton[] = "About...";
const char kHideButton[] = "Спрятать";
const char kHomePageHost[] = VITRELL_HOME_PAGE_HOST;
const char kAuthorName[] = VITRELL_AUTHOR_NAME;
const char kLinkFontFace[] = "MS Serif";

// Transparency.
const char kPercentSuffix[] = " %";

// Tray interaction.
const char kMenuOptions[] = "&Опции";
const char kMenuAbout[] = "&About...";
const char kMenuExit[] = "&Выход";
const char kMenuSeparator[] = "-";
const char kAboutTitleLead[] = "About...\"";
const char kAboutTitleEnd[] = "\"";
const char kAboutProduct[] = "Программа";
const char kAboutCreditLead[] = "Автор: ";
const char kAboutCreditGap[] = "                         ";  // 25 blanks
const char kHomePageScheme[] = "http://";

// Settings persistence.
const wchar_t kSettingsFileName[] = L"\\Vitrell.ini";
const wchar_t kTemporaryFileSuffix[] = L".tmp";
const char kRuntimeErrorCaption[] = "Error";
const char kRuntimeErrorTemplate[] = "Runtime error     at 00000000";
}  // namespace texts
