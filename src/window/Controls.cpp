#include "window/Controls.h"

Control::Control(Window& parent, const wchar_t* className, const wchar_t* caption, DWORD style, Placement place) {
    HWND hwnd = CreateWindowExW(0, className, caption, kCommonStyle | style, place.x, place.y, place.width,
                                place.height, parent.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!hwnd) return;
    Attach(hwnd);
    // Hooked as a Unicode procedure: the texts pass through it as they are.
    originalProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Control::SubclassProc)));
}

Control::~Control() {
    // Children go first; then the control is unhooked so that its own
    // destruction messages reach the original procedure only.
    DestroyChildren();
    if (HWND hwnd = Handle()) {
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(originalProc_));
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    }
    handle_.reset();
}

void Control::SetCaption(const wchar_t* text) {
    SetWindowTextW(Handle(), text);
}

void Control::Place(Placement place) {
    // MoveWindow's move with a repaint, through the function the program
    // imports anyway.
    SetWindowPos(Handle(), nullptr, place.x, place.y, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Control::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(originalProc_, Handle(), message, wParam, lParam);
}

LRESULT CALLBACK Control::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<Control*>(FromHandle(hwnd));
    return self->Dispatch(message, wParam, lParam);
}

Label::Label(Window& parent, const wchar_t* caption, DWORD alignment, Placement place)
    : Control(parent, L"STATIC", caption, SS_NOTIFY | SS_NOPREFIX | alignment, place) {}

void Label::SetOwnFont(const LOGFONTW& font) {
    font_.reset(CreateFontIndirectW(&font));
    SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

void Label::SetTextColor(COLORREF colour) {
    textColour_ = colour;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void Label::SetCursor(HCURSOR cursor) {
    cursor_ = cursor;
}

bool Label::OnReflectedNotification(UINT message, WPARAM wParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND: return OnCommand(HIWORD(wParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return OnControlColor(message, reinterpret_cast<HDC>(wParam), result);
    default: return false;
    }
}

bool Label::OnCommand(WORD code) {
    if (code != STN_CLICKED) return false;
    OnClick(this);
    return true;
}

// The default procedure sets the system's colours for the message (the face
// colour behind the text, and its brush); only the text's colour is the label's.
bool Label::OnControlColor(UINT message, HDC dc, LRESULT& brush) {
    if (textColour_ == CLR_INVALID) return false;
    brush = DefWindowProcW(Handle(), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Handle()));
    ::SetTextColor(dc, textColour_);
    return true;
}

// WM_SETCURSOR comes only while no window has captured the mouse.
inline bool Label::OnSetCursor(UINT hitTest) {
    if (!cursor_ || hitTest != HTCLIENT) return false;
    ::SetCursor(cursor_);
    return true;
}

LRESULT Label::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETCURSOR && OnSetCursor(LOWORD(lParam))) return TRUE;
    return Control::HandleMessage(message, wParam, lParam);
}

PushButton::PushButton(Window& parent, const wchar_t* caption, Placement place)
    : Control(parent, L"BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP, place) {}

bool PushButton::OnReflectedNotification(UINT message, WPARAM wParam, LRESULT&) {
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    OnClick(this);
    return true;
}

GroupBox::GroupBox(Window& parent, const wchar_t* caption)
    : Control(parent, L"BUTTON", caption, BS_GROUPBOX, Placement{0, 0, 0, 0}), parent_(parent) {}

void GroupBox::AlignTop(int margin, int height) {
    margin_ = margin;
    height_ = height;
    aligned_ = true;
    RECT client;
    GetClientRect(parent_.Handle(), &client);
    OnParentResized(client);
}

void GroupBox::OnParentResized(const RECT& parentClient) {
    if (!aligned_) return;
    Place(Placement{parentClient.left + margin_, parentClient.top + margin_,
                    parentClient.right - parentClient.left - 2 * margin_, height_});
}

LRESULT GroupBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The button class leaves its children's colours undefined (black under
    // Wine); they take the system's defaults, as in any other parent.
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
        return DefWindowProcW(Handle(), message, wParam, lParam);
    }
    if (message == WM_ERASEBKGND) return OnEraseBackground(reinterpret_cast<HDC>(wParam));
    if (message == kParentResizedMessage) {
        OnParentResized(*reinterpret_cast<const RECT*>(lParam));
        return 0;
    }
    return Control::HandleMessage(message, wParam, lParam);
}

// Parents clip their children, so nobody else paints the face of the box;
// themed buttons inside it draw their corners from it as well.
LRESULT GroupBox::OnEraseBackground(HDC dc) {
    RECT client;
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}
