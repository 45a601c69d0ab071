#include "Menu.h"

#include <cstring>

#include "MainWindow.h"

Menu::Menu(MainWindow& owner, bool menuBar)
    : owner_(owner), menu_(menuBar ? ::CreateMenu() : ::CreatePopupMenu()) {}

void Menu::AddItem(const char* caption) {
    if (count_ >= kMaxItems) return;
    const WORD id = owner_.NextCommandId();
    const bool separator = std::strcmp(caption, "-") == 0;
    if (separator) {
        AppendMenuA(menu_.get(), MF_SEPARATOR | MF_DISABLED, id, nullptr);
    } else {
        AppendMenuA(menu_.get(), MF_STRING, id, caption);
    }
    ids_[count_++] = id;
}

void Menu::SetDefaultItem(int index) {
    // TRUE makes `index` a position, not a command identifier.
    SetMenuDefaultItem(menu_.get(), static_cast<UINT>(index), TRUE);
}

void Menu::Popup(int x, int y) {
    TrackPopupMenu(menu_.get(), 0, x, y, 0, owner_.Handle(), nullptr);
}

bool Menu::HandleCommand(WORD commandId) {
    for (int i = 0; i < count_; ++i) {
        if (ids_[i] == commandId) {
            OnItem(this, i);
            return true;
        }
    }
    return false;
}
