#pragma once
// The common part of the main window and of the controls: a system window
// bound to its object, children that are freed with it, components that watch
// its messages, and notifications handed back to the child that sent them.
#include <windows.h>

#include <array>
#include <memory>

#include "window/Component.h"
#include "window/Handles.h"

// A component that sees a window's messages before the window itself does.
class MessageWatcher : public Component {
public:
    // Returns true when the message is consumed; `result` then answers it.
    virtual bool WatchMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};

// Sent by a window to each of its children when its client area has changed
// size; lParam points to the new client RECT. A child that lays itself out
// by its parent takes it, the others pass it on to their default.
inline constexpr UINT kParentResizedMessage = WM_APP + 0x100;

class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Handle() const { return handle_.get(); }

    void AddWatcher(MessageWatcher& watcher);
    void RemoveWatcher(MessageWatcher& watcher);

    // Creates a control inside this window; it lives as long as this window.
    // The arguments are plain values (texts, styles, places), taken by value
    // so that a text from an array and one from a pointer make one function.
    template <typename T, typename... Args>
    T& CreateChild(Args... args) {
        auto child = std::make_unique<T>(*this, args...);
        T& ref = *child;
        AdoptChild(std::move(child));
        return ref;
    }

    static constexpr int kMaxChildren = 4;
    static constexpr int kMaxWatchers = 4;

protected:
    Window();

    // Routes a message: watchers first, then notifications from children,
    // then the window's own handling.
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // A child's notification, handed back to it by its parent as the parent
    // got it (WM_COMMAND, WM_HSCROLL, WM_VSCROLL, WM_CTLCOLORSTATIC or
    // WM_CTLCOLORBTN); a window that is no control takes none of them. True
    // answers the parent's message with `result`; false leaves it to the
    // parent.
    virtual bool OnReflectedNotification(UINT message, WPARAM wParam, LRESULT& result);

    // Frees the children, the most recently created first.
    void DestroyChildren();
    void AdoptChild(std::unique_ptr<Window> child);
    Window* FindChild(HWND child) const;

    static Window* FromHandle(HWND hwnd);
    void Attach(HWND hwnd);

    UniqueHwnd handle_;

private:
    bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Tells each child the new size of the client area (kParentResizedMessage).
    void ResizeChildren();

    std::array<std::unique_ptr<Window>, kMaxChildren> children_{};
    int childCount_ = 0;
    std::array<MessageWatcher*, kMaxWatchers> watchers_{};
};
