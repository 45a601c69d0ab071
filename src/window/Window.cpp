/*
 * Binds a system window to its object and routes the window's messages. Attach stores the object's
 * address in the window's user data, where FromHandle finds it again. Dispatch offers a message to
 * the watchers in slot order, then to the child that sent it, and last to HandleMessage; the first
 * to take it gives the answer.
 */
#include "window/Window.h"

#include "base/Capacity.h"

Window::Window() = default;

// The children go before the system window, the most recent first: the
// array's elements are destroyed from the last one back.
Window::~Window() = default;

void Window::AddWatcher(MessageWatcher& watcher) {
    for (auto& slot : watchers_) {
        if (!slot) {
            slot = &watcher;
            return;
        }
    }
    // All four slots are taken.
    RequireRoom(false);
}

void Window::RemoveWatcher(MessageWatcher& watcher) {
    for (auto& slot : watchers_) {
        // Leaves a gap, which Dispatch skips and a later AddWatcher fills.
        if (slot == &watcher) slot = nullptr;
    }
}

void Window::AdoptChild(std::unique_ptr<Window> child) {
    RequireRoom(childCount_ < kMaxChildren);
    children_[childCount_++] = std::move(child);
}

// The count drops before each child goes, so a message sent during its destruction no longer
// reaches it through FindChild.
void Window::DestroyChildren() {
    while (childCount_ > 0) children_[--childCount_].reset();
}

Window* Window::FindChild(HWND child) const {
    // A menu's WM_COMMAND has no control handle in lParam.
    if (!child) return nullptr;
    for (int i = 0; i < childCount_; ++i) {
        if (children_[i]->Handle() == child) return children_[i].get();
    }
    return nullptr;
}

Window* Window::FromHandle(HWND hwnd) {
    return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void Window::Attach(HWND hwnd) {
    handle_.reset(hwnd);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT Window::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    for (MessageWatcher* watcher : watchers_) {
        LRESULT result = 0;
        if (watcher && watcher->WatchMessage(message, wParam, lParam, result)) return result;
    }
    LRESULT result = 0;
    if (ReflectToChild(message, wParam, lParam, result)) return result;
    return HandleMessage(message, wParam, lParam);
}

bool Window::OnReflectedNotification(UINT, WPARAM, LRESULT&) {
    return false;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultProcessing(message, wParam, lParam);
}

// Children report to their parent; the parent passes each report back to the
// child it came from, which raises its own event.
bool Window::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    // False, so that the window's own HandleMessage gets WM_SIZE too, after the children.
    case WM_SIZE: ResizeChildren(); return false;
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        Window* child = FindChild(reinterpret_cast<HWND>(lParam));
        return child && child->OnReflectedNotification(message, wParam, result);
    }
    default: return false;
    }
}

void Window::ResizeChildren() {
    RECT client;
    GetClientRect(Handle(), &client);
    for (int i = 0; i < childCount_; ++i) {
        // A direct call, past the child's watchers; the RECT is a local, so the pointer is good
        // only during it.
        children_[i]->HandleMessage(kParentResizedMessage, 0, reinterpret_cast<LPARAM>(&client));
    }
}
