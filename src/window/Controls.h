#pragma once
// Child controls: standard window classes, subclassed so that the parent can
// hand each notification back to the control that sent it.
#include <windows.h>

#include "window/Event.h"
#include "window/Window.h"

struct Placement {
    int x, y, width, height;
};

class Control : public Window {
public:
    using ClickEvent = Event<Control*>;

    // Every control is a visible child that clips its siblings and children.
    static constexpr DWORD kCommonStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

    Control(Window& parent, const wchar_t* className, const wchar_t* caption, DWORD style, Placement place);
    ~Control() override;

    void SetCaption(const wchar_t* text);
    void Place(Placement place);

protected:
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    WNDPROC originalProc_ = nullptr;
};

class Label : public Control {
public:
    // SS_NOTIFY reports clicks; SS_NOPREFIX shows "&" as itself.
    Label(Window& parent, const wchar_t* caption, DWORD alignment, Placement place);

    // The label owns the font and deletes it when it is freed.
    void SetOwnFont(const LOGFONTW& font);
    void SetTextColor(COLORREF colour);
    void SetCursor(HCURSOR cursor);

    ClickEvent OnClick;

protected:
    bool OnReflectedNotification(UINT message, WPARAM wParam, LRESULT& result) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The notifications: a command with its code, and the question of colours.
    bool OnCommand(WORD code);
    bool OnControlColor(UINT message, HDC dc, LRESULT& brush);
    // True when it set the cursor; otherwise the default sets it.
    bool OnSetCursor(UINT hitTest);

    UniqueFont font_;
    // CLR_INVALID until the label is given a colour of its own.
    COLORREF textColour_ = CLR_INVALID;
    HCURSOR cursor_ = nullptr;
};

class PushButton : public Control {
public:
    PushButton(Window& parent, const wchar_t* caption, Placement place);

    ClickEvent OnClick;

protected:
    bool OnReflectedNotification(UINT message, WPARAM wParam, LRESULT& result) override;
};

class GroupBox : public Control {
public:
    GroupBox(Window& parent, const wchar_t* caption);

    // Keeps the box at the top of the parent's client area, `margin` pixels
    // in from the top, left and right, `height` pixels high.
    void AlignTop(int margin, int height);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnParentResized(const RECT& parentClient);
    LRESULT OnEraseBackground(HDC dc);

    Window& parent_;  // the window whose client area it keeps to
    int margin_ = 0;
    int height_ = 0;
    bool aligned_ = false;
};
