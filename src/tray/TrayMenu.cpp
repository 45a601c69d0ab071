#include "tray/TrayMenu.h"

#include <cstddef>
#include <iterator>

#include "base/Texts.h"

void AddTrayMenuItems(Menu& menu) {
    // In the order of TrayMenuItem; static, so that it is not copied to the
    // stack first.
    static const wchar_t* const captions[] = {texts::kMenuOptions, texts::kMenuSeparator, texts::kMenuAbout,
                                              texts::kMenuSeparator, texts::kMenuExit};
    static_assert(std::size(captions) == static_cast<std::size_t>(TrayMenuItem::kExit) + 1);
    for (const wchar_t* caption : captions) menu.AddItem(caption);
    menu.SetDefaultItem(static_cast<int>(TrayMenuItem::kOptions));
}
