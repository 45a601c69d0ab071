#pragma once
// The holder: references to the main window and every component, and every
// handler of the program as one of its operations. The main window owns
// everything; the holder frees nothing itself.
#include <windows.h>

#include <memory>

#include "settings/SettingsFile.h"
#include "window/Component.h"

class AboutDialog;
class Control;
class GroupBox;
class Label;
class MainWindow;
class Menu;
class PushButton;
class ThemeSupport;
class Timer;
class TrackBar;
struct TrackBarScroll;
class TrayIcon;

class Form1Holder : public Component {
public:
    MainWindow* Form = nullptr;
    TrayIcon* TrayIcon1 = nullptr;
    ::ThemeSupport* ThemeSupport = nullptr;
    Menu* TrayMenu = nullptr;
    GroupBox* TransparencyGroupBox = nullptr;
    TrackBar* LevelTrackBar = nullptr;
    Label* PercentLabel = nullptr;
    PushButton* AboutButton = nullptr;
    PushButton* HideButton = nullptr;
    Timer* WatchTimer = nullptr;
    AboutDialog* MHAboutDialog1 = nullptr;
    Label* LevelCaptionLabel = nullptr;
    Label* HomePageLabel = nullptr;
    PushButton* TestButton = nullptr;

    // Where the level is stored; formed once by the program's start-up. With
    // none the level is neither loaded nor saved.
    const wchar_t* SettingsPath = nullptr;
    // A level that never came from the file is never written over it; and it
    // is written once per run at most.
    bool LevelLoaded = false;
    bool LevelSaved = false;
    // The failure whose report is on screen: its box runs messages, and the
    // process ends with its code whatever reaches it meanwhile.
    FileResult Reported;

    // Application shell.
    void Form1Create(Form1Holder* sender);

    // Transparency.
    void ShowLevelPercent();
    void LevelTrackBarScroll(TrackBar* sender, const TrackBarScroll& scroll);
    void TestButtonClick(Control* sender);
    void WatchTimerTick(Timer* sender);

    // Tray interaction.
    void TrayIcon1Mouse(TrayIcon* sender, UINT message);
    void TrayMenuClick(Menu* sender, int index);
    void HideButtonClick(Control* sender);
    void AboutButtonClick(Control* sender);
    void HomePageLabelClick(Control* sender);

    // Settings persistence.
    void LoadStoredLevel();
    void Form1Close(MainWindow* sender, bool& accept);
    void Form1EndSession(MainWindow* sender);
};

// The one holder of the program.
extern Form1Holder* Form1;

// Builds the holder, the hidden main window and every component, in the
// order the ownership rules rely on. The returned window owns them all.
std::unique_ptr<MainWindow> CreateForm1(Form1Holder*& form1, HWND parent, const wchar_t* settingsPath);
