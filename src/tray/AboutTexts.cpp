#include "AboutTexts.h"

#include "AboutDialog.h"

void ConfigureAboutDialog(AboutDialog& about, HICON icon) {
    about.SetAboutIcon(icon);
    about.AboutIconSource = AboutDialog::IconSource::OwnIcon;
}
