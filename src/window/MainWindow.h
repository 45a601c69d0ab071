#pragma once
// The main window: a top-level window that owns every component of the
// program (registered objects, child controls and menus) and frees them in
// a fixed order when it is freed.
#include <windows.h>

#include <array>
#include <memory>

#include "window/Component.h"
#include "window/Event.h"
#include "window/Handles.h"
#include "window/Menu.h"
#include "window/Window.h"

class MainWindow : public Window {
public:
    // Close event: the sender and an accept flag preset to true.
    using CloseEvent = Event<MainWindow*, bool&>;
    // Windows is really ending the session: everything is freed and the
    // process ends right after.
    using SessionEndEvent = Event<MainWindow*>;

    MainWindow(const wchar_t* caption, HWND parent, int width, int height);
    ~MainWindow() override;

    // Frees everything the window owns, in the order of the ownership rules:
    // registered objects (most recent first), child controls, menus, and
    // finally the system window. Safe to call twice.
    void Free();

    void Register(std::unique_ptr<Component> object);

    void RemoveMinMaxBoxes();
    // The first menu created becomes the menu bar; later ones are pop-ups.
    Menu& CreateMenu();

    void CentreOnScreen();
    // Makes the current outer size the only one the window can take.
    void FixSize();

    void Show();
    void Hide();
    bool IsShown() const;
    // A close was accepted: the program is to end, whether or not its quit
    // reaches the message loop.
    bool CloseAccepted() const { return closeAccepted_; }

    CloseEvent OnClose;
    SessionEndEvent OnSessionEnd;

    static constexpr int kMaxRegistered = 8;
    static constexpr int kMaxMenus = 2;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static const wchar_t* RegisterWindowClass(HINSTANCE module);

    // One for each message, with its arguments as the message crackers give
    // them. Those that return bool say whether they took the message; if not,
    // it goes on to the default processing.
    void OnCloseRequest();
    void OnGetMinMaxInfo(MINMAXINFO& info);
    // Takes the part of the window that the default finds at the point.
    UINT OnNcHitTest(UINT hit);
    void OnEndSession(bool ending);
    bool OnActivate(UINT state, bool minimized);
    bool OnCommand(WORD id, HWND control);

    std::array<std::unique_ptr<Component>, kMaxRegistered> registered_{};
    int registeredCount_ = 0;
    std::array<std::unique_ptr<Menu>, kMaxMenus> menus_{};
    int menuCount_ = 0;
    SIZE fixedSize_{};
    bool sizeFixed_ = false;
    bool closeAccepted_ = false;
    // The control that had the keyboard focus when the window was last
    // deactivated, or null.
    HWND lastFocus_ = nullptr;
    MenuOwner menuOwner_;
};
