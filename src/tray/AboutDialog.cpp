#include "tray/AboutDialog.h"

#include <shellapi.h>

#include "base/Texts.h"
#include "window/AppState.h"
#include "window/MainWindow.h"

void ConfigureAboutDialog(AboutDialog& about, HICON icon) {
    about.AboutTitle = ComposeAboutTitle(texts::kCaption);
    about.AboutProduct = JoinText({texts::kAboutProduct});
    about.AboutCredit = ComposeAboutCredit(texts::kAuthorName, texts::kHomePageHost);
    about.SetAboutIcon(icon);
}

void AboutDialog::ShowAboutBox() {
    const HWND owner = AppMainWindow ? AppMainWindow->Handle() : nullptr;
    const ComposedText app = ComposeAboutApp(AboutTitle.data(), AboutProduct.data());
    ShellAboutW(owner, app.data(), AboutCredit.data(), AboutIcon());
}
