// The holder's operations for the tray icon, its menu and the about box.
#include <windows.h>
#include <shellapi.h>

#include <cstdint>

#include "app/Form1.h"
#include "base/Texts.h"
#include "transparency/ForegroundTracker.h"
#include "transparency/Level.h"
#include "transparency/WindowAlpha.h"
#include "tray/AboutDialog.h"
#include "tray/TrayMenu.h"
#include "window/Controls.h"
#include "window/MainWindow.h"
#include "window/Menu.h"
#include "window/TrackBar.h"

void Form1Holder::TrayIcon1Mouse(TrayIcon*, UINT message) {
    POINT cursor{};
    GetCursorPos(&cursor);
    if (message == WM_RBUTTONUP) TrayMenu->Popup(cursor.x, cursor.y);
    if (message == WM_LBUTTONUP) {
        const std::uint8_t alpha = AlphaForLevel(LevelTrackBar->Position());
        // The press gave the foreground to the taskbar. One tracker step here
        // records that even when no tick ran since, so that the target is the
        // window the user worked in and never the one before it.
        TrackForeground();
        // Never the shell itself (a release with no press before it, as from
        // the keyboard): nothing would undo it, and a high level would hide
        // the taskbar with this icon until Explorer restarts.
        if (!InNotificationArea(PreviousForeground)) SetWindowAlpha(alpha, PreviousForeground);
    }
}

// Runs from the message loop, after the menu has closed.
void Form1Holder::TrayMenuClick(Menu*, int index) {
    // A menu still open when the close was accepted: the program is ending.
    if (Form->CloseAccepted()) return;
    const auto item = static_cast<TrayMenuItem>(index);
    if (item == TrayMenuItem::kOptions && !Form->IsShown()) Form->Show();
    if (item == TrayMenuItem::kAbout) MHAboutDialog1->ShowAboutBox();
    // Posted: the close runs once this handler has returned.
    if (item == TrayMenuItem::kExit) PostMessageA(Form->Handle(), WM_CLOSE, 0, 0);
}

void Form1Holder::HideButtonClick(Control*) {
    if (Form->IsShown()) Form->Hide();
}

void Form1Holder::AboutButtonClick(Control*) {
    MHAboutDialog1->ShowAboutBox();
}

void Form1Holder::HomePageLabelClick(Control*) {
    ShellExecuteW(Form->Handle(), nullptr, texts::kHomePageAddress, nullptr, nullptr, SW_SHOWNORMAL);
}
