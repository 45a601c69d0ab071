#pragma once
// A menu of the main window. Items are addressed by their index, separators
// included; each item carries a command identifier from the window's counter.
#include <windows.h>

#include <array>

#include "window/Event.h"
#include "window/Handles.h"

// Where the menu asks for the size of the virtual screen; tests replace it.
using SystemMetricQuery = int(WINAPI*)(int);
extern SystemMetricQuery QuerySystemMetric;

// What a menu takes from the window that owns it: the window, which gets the
// chosen item's WM_COMMAND and stands below the screens while the menu is
// open, and the command identifiers of the window's items, counted from 4096.
struct MenuOwner {
    HWND window = nullptr;
    WORD nextCommandId = 4096;

    WORD NextCommandId() { return nextCommandId++; }
};

class Menu {
public:
    using ItemEvent = Event<Menu*, int>;

    Menu(MenuOwner& owner, bool menuBar);

    HMENU Handle() const { return menu_.get(); }
    // "-" makes a separator, which cannot be chosen.
    void AddItem(const wchar_t* caption);
    void SetDefaultItem(int index);

    // Shows the menu at a screen point and returns when it has closed; the
    // chosen item arrives later as a WM_COMMAND to the owner. A hidden owner
    // is shown below every screen meanwhile (`OffScreenTop`), so that it can
    // hold the foreground that makes the menu close at a click elsewhere; it
    // is a tool window for that time, with no taskbar button.
    void Popup(int x, int y);

    // The owner's menu handling: true when `commandId` is one of our items.
    bool HandleCommand(WORD commandId);

    ItemEvent OnItem;

    static constexpr int kMaxItems = 8;

private:
    MenuOwner& owner_;
    UniqueMenu menu_;
    std::array<WORD, kMaxItems> ids_{};
    int count_ = 0;
};
