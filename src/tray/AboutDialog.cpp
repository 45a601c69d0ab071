#include "AboutDialog.h"

#include <shellapi.h>

void AboutDialog::ShowAboutBox() {
    // Completed with the tray interaction.
}
