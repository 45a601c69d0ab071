#pragma once
// Objects registered with the main window are freed with it, the most
// recently registered first.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
};
