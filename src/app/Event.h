#pragma once
// An event slot: one handler together with the object it is called on.
// Components raise events; the holder's operations are bound to them.

template <typename... Args>
class Event {
public:
    using Thunk = void (*)(void* target, Args... args);

    void Bind(void* target, Thunk thunk) {
        target_ = target;
        thunk_ = thunk;
    }
    void Unbind() {
        target_ = nullptr;
        thunk_ = nullptr;
    }
    bool IsBound() const { return thunk_ != nullptr; }

    void operator()(Args... args) const {
        if (thunk_) thunk_(target_, args...);
    }

private:
    void* target_ = nullptr;
    Thunk thunk_ = nullptr;
};

// BindEvent<&Holder::Handler>(component.OnClick, holder) binds a member
// function without any allocation or type erasure beyond one function pointer.
template <auto Method, typename Target, typename... Args>
void BindEvent(Event<Args...>& event, Target* target) {
    event.Bind(target, [](void* t, Args... args) { (static_cast<Target*>(t)->*Method)(args...); });
}
