#include <windows.h>

#include "app/Form1.h"
#include "base/Texts.h"
#include "transparency/Level.h"
#include "transparency/LevelSlider.h"
#include "tray/AboutDialog.h"
#include "tray/AboutTexts.h"
#include "tray/TrayIcon.h"
#include "tray/TrayMenu.h"
#include "window/AppState.h"
#include "window/Controls.h"
#include "window/MainWindow.h"
#include "window/Menu.h"
#include "window/ThemeSupport.h"
#include "window/Timer.h"
#include "window/TrackBar.h"

Form1Holder* Form1 = nullptr;

namespace {
constexpr int kFormWidth = 322;
constexpr int kFormHeight = 176;
constexpr UINT kWatchIntervalMs = 1;  // the system raises it to its shortest period
// Named constants rather than temporaries: gcc keeps a temporary's image in
// writable data, a constant's with the code.
constexpr Placement kHomePageLinkPlace{104, 121, 105, 14};
constexpr Placement kLevelCaptionPlace{8, 16, 161, 17};
constexpr Placement kPercentPlace{176, 16, 41, 17};
constexpr Placement kSliderPlace{4, 32, 301, 25};
constexpr Placement kTestPlace{13, 64, 284, 25};
constexpr Placement kAboutPlace{8, 112, 89, 25};
constexpr Placement kHidePlace{216, 112, 89, 25};

// Registers `object` with the main window and returns it for further set-up.
template <typename T>
T* Registered(MainWindow& form, std::unique_ptr<T> object) {
    // Taken before the move, which leaves `object` empty.
    T* ref = object.get();
    form.Register(std::move(object));
    return ref;
}

LOGFONTW LinkFont() {
    LOGFONTW font{};
    font.lfUnderline = TRUE;
    font.lfCharSet = DEFAULT_CHARSET;
    // lstrcpynW's copy without the import; the rest of the name stays NUL.
    const wchar_t* face = texts::kLinkFontFace;
    for (int i = 0; i < LF_FACESIZE - 1 && face[i] != L'\0'; ++i) font.lfFaceName[i] = face[i];
    return font;
}

void CreateTrayMenu(Form1Holder& f) {
    Menu& menu = f.Form->CreateMenu();
    AddTrayMenuItems(menu);
    BindEvent<&Form1Holder::TrayMenuClick>(menu.OnItem, &f);
    f.TrayMenu = &menu;
}

void CreateControls(Form1Holder& f) {
    MainWindow& form = *f.Form;

    Label& link = form.CreateChild<Label>(texts::kHomePageHost, SS_CENTER | SS_CENTERIMAGE, kHomePageLinkPlace);
    link.SetOwnFont(LinkFont());
    link.SetTextColor(RGB(0, 0, 255));
    link.SetCursor(LoadCursorA(nullptr, IDC_HAND));
    BindEvent<&Form1Holder::HomePageLabelClick>(link.OnClick, &f);
    f.HomePageLabel = &link;

    GroupBox& group = form.CreateChild<GroupBox>(texts::kTransparencyGroup);
    group.AlignTop(2, 103);
    f.TransparencyGroupBox = &group;

    f.LevelCaptionLabel =
        &group.CreateChild<Label>(texts::kLevelCaption, SS_LEFTNOWORDWRAP | SS_CENTERIMAGE, kLevelCaptionPlace);
    // The percentage of the level the slider starts at, before any is loaded.
    const PercentCaption initialPercent = FormatPercentCaption(PercentForLevel(kInitialLevel));
    f.PercentLabel = &group.CreateChild<Label>(initialPercent.data(), SS_RIGHT, kPercentPlace);

    RegisterTrackBarClass();
    TrackBar& slider = group.CreateChild<TrackBar>(kLevelTrackBarStyle, kSliderPlace);
    f.LevelTrackBar = &slider;
    BindEvent<&Form1Holder::LevelTrackBarScroll>(slider.OnScrollEvent, &f);
    ConfigureLevelTrackBar(slider);

    PushButton& test = group.CreateChild<PushButton>(texts::kTestButton, kTestPlace);
    BindEvent<&Form1Holder::TestButtonClick>(test.OnClick, &f);
    f.TestButton = &test;

    PushButton& about = form.CreateChild<PushButton>(texts::kAboutButton, kAboutPlace);
    BindEvent<&Form1Holder::AboutButtonClick>(about.OnClick, &f);
    f.AboutButton = &about;

    PushButton& hide = form.CreateChild<PushButton>(texts::kHideButton, kHidePlace);
    BindEvent<&Form1Holder::HideButtonClick>(hide.OnClick, &f);
    f.HideButton = &hide;
}
}  // namespace

std::unique_ptr<MainWindow> CreateForm1(Form1Holder*& form1, HWND parent, const wchar_t* settingsPath) {
    auto holder = std::make_unique<Form1Holder>();
    form1 = holder.get();
    Form1Holder& f = *form1;
    f.SettingsPath = settingsPath;
    const HINSTANCE module = GetModuleHandleA(nullptr);

    auto form = std::make_unique<MainWindow>(texts::kCaption, parent, kFormWidth, kFormHeight);
    f.Form = form.get();
    AppMainWindow = form.get();
    form->Register(std::move(holder));

    form->RemoveMinMaxBoxes();
    BindEvent<&Form1Holder::Form1Close>(form->OnClose, &f);
    BindEvent<&Form1Holder::Form1EndSession>(form->OnSessionEnd, &f);
    form->CreateMenu();  // the first menu: an empty menu bar

    // The system window exists, hidden, before the icon is registered under it.
    f.TrayIcon1 = Registered(*form, std::make_unique<TrayIcon>(*form, LoadIconA(module, "ZFORM1_TRAYICON1")));
    f.TrayIcon1->SetTooltip(texts::kCaption);
    BindEvent<&Form1Holder::TrayIcon1Mouse>(f.TrayIcon1->OnMouse, &f);

    CreateTrayMenu(f);

    f.WatchTimer = Registered(*form, std::make_unique<Timer>(*form, kWatchIntervalMs));
    BindEvent<&Form1Holder::WatchTimerTick>(f.WatchTimer->OnTick, &f);

    f.ThemeSupport = Registered(*form, std::make_unique<ThemeSupport>());

    // Filled in before the window takes it and with no call in between, so
    // that its empty defaults are never stored.
    const HICON aboutIcon = LoadIconA(module, "ZFORM1_MHABOUTDIALOG1");
    auto about = std::make_unique<AboutDialog>();
    ConfigureAboutDialog(*about, aboutIcon);
    f.MHAboutDialog1 = Registered(*form, std::move(about));

    CreateControls(f);

    f.WatchTimer->SetEnabled(true);

    form->CentreOnScreen();
    form->FixSize();

    f.Form1Create(&f);
    return form;
}

void Form1Holder::Form1Create(Form1Holder*) {
    // Only the tray icon is seen at start; "Options" shows the window.
    Form->Hide();
    LoadStoredLevel();
}
