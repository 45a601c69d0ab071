#pragma once
// The shell's about box with the program's title, texts and icon.
#include <windows.h>

#include "tray/AboutTexts.h"
#include "window/Component.h"
#include "window/Handles.h"

class AboutDialog : public Component {
public:
    enum class IconSource : unsigned char { None = 0, MainWindow = 1, OwnIcon = 2 };

    AboutDialog() = default;

    ComposedText AboutTitle{};
    ComposedText AboutProduct{};
    ComposedText AboutCredit{};
    IconSource AboutIconSource = IconSource::None;
    // The component owns the icon and destroys it with itself.
    void SetAboutIcon(HICON icon) { aboutIcon_.reset(icon); }
    HICON AboutIcon() const { return aboutIcon_.get(); }

    // Modal to the application main window: returns when the user has
    // closed the box.
    void ShowAboutBox();

private:
    HICON ChosenIcon(HWND owner) const;

    UniqueIcon aboutIcon_;
};

// Fills in the program's title, texts and icon, which it takes over.
void ConfigureAboutDialog(AboutDialog& about, HICON icon);
