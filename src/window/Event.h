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
    bool IsBoundTo(const void* target, Thunk thunk) const { return target_ == target && thunk_ == thunk; }

    void operator()(Args... args) const {
        if (thunk_) thunk_(target_, args...);
    }

private:
    void* target_ = nullptr;
    Thunk thunk_ = nullptr;
};

// One function per bound operation: calls it on the slot's object.
template <auto Method, typename Target, typename... Args>
void EventThunk(void* target, Args... args) {
    (static_cast<Target*>(target)->*Method)(args...);
}

// BindEvent<&Holder::Handler>(component.OnClick, holder) binds a member
// function without any allocation or type erasure beyond one function pointer.
template <auto Method, typename Target, typename... Args>
void BindEvent(Event<Args...>& event, Target* target) {
    event.Bind(target, &EventThunk<Method, Target, Args...>);
}

// Whether the slot calls exactly this operation on exactly this object.
template <auto Method, typename Target, typename... Args>
bool IsBoundTo(const Event<Args...>& event, const Target* target) {
    return event.IsBoundTo(target, &EventThunk<Method, Target, Args...>);
}
