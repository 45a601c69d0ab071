#pragma once
// The shell's about box with the program's title, texts and icon.
#include <windows.h>

#include "app/Component.h"
#include "app/Handles.h"

class AboutDialog : public Component {
public:
    enum class IconSource : unsigned char { None = 0, MainWindow = 1, OwnIcon = 2 };

    AboutDialog() = default;

    // Texts are referenced, not copied: they must outlive the component.
    const char* AboutTitle = "";
    const char* AboutProduct = "";
    const char* AboutCredit = "";
    IconSource AboutIconSource = IconSource::None;
    void SetAboutIcon(HICON icon) { aboutIcon_.reset(icon); }
    HICON AboutIcon() const { return aboutIcon_.get(); }

    // Modal: returns when the user has closed the box.
    void ShowAboutBox();

private:
    UniqueIcon aboutIcon_;
};
