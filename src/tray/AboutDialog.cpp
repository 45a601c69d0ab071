/*
 * Stores the About texts and icon in the dialog object, then shows them in the shell's own About
 * box.
 */
#include "tray/AboutDialog.h"

#include <shellapi.h>

#include "base/Texts.h"
#include "tray/AboutTexts.h"
#include "window/AppState.h"
#include "window/MainWindow.h"

void ConfigureAboutDialog(AboutDialog& about, HICON icon) {
    about.AboutTitle = texts::kAboutTitle;
    about.AboutProduct = texts::kAboutProduct;
    about.AboutCredit = texts::kAboutCredit;
    about.SetAboutIcon(icon);
}

void AboutDialog::ShowAboutBox() {
    // Before a main window exists the box opens without an owner.
    const HWND owner = AppMainWindow ? AppMainWindow->Handle() : nullptr;
    // ShellAboutW takes title and product in a single string.
    const ComposedText app = ComposeAboutApp(AboutTitle, AboutProduct);
    ShellAboutW(owner, app.data(), AboutCredit, AboutIcon());
}
