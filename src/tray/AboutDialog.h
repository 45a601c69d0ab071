#pragma once
// The shell's about box with the program's title, texts and icon.
#include <windows.h>

#include "window/Component.h"
#include "window/Handles.h"

class AboutDialog : public Component {
public:
    AboutDialog() = default;

    // Texts that live as long as the program.
    const wchar_t* AboutTitle = L"";
    const wchar_t* AboutProduct = L"";
    const wchar_t* AboutCredit = L"";
    // The component owns the icon and destroys it with itself.
    void SetAboutIcon(HICON icon) { aboutIcon_.reset(icon); }
    HICON AboutIcon() const { return aboutIcon_.get(); }

    // Modal to the application main window: returns when the user has
    // closed the box.
    void ShowAboutBox();

private:
    UniqueIcon aboutIcon_;
};

// Fills in the program's title, texts and icon, which it takes over.
void ConfigureAboutDialog(AboutDialog& about, HICON icon);
