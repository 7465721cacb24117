#pragma once

namespace engine {

// Holds a component's run-time attachment (Box2D handles, bookkeeping). Copies of the component, made by
// Instantiate, start with a fresh one: only the settings travel.
template <class T>
class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }

    T* operator->() { return &v_; }
    const T* operator->() const { return &v_; }
    T& operator*() { return v_; }
    const T& operator*() const { return v_; }

private:
    T v_{};
};

}  // namespace engine
