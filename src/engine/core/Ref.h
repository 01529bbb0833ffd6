#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/Slabs.h"

namespace engine {

/// A flag shared between an object and those who point at it; it outlives the object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _state(other._state) {
        if (_state) ++_state->Holders;
    }
    Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifetime() {
        if (_state && --_state->Holders == 0) Free(_state);
    }

    bool IsAlive() const { return _state && _state->Alive; }

private:
    friend class Tracked;
    struct State : OnSlabs {
        int Holders = 1;
        bool Alive = true;
    };
    static void Free(State* state);

    State* _state = nullptr;
};

/// The base of everything that a `Ref` can point at. A copy is a new object with a life of its own.
class Tracked {
public:
    Tracked() { _life._state = new Lifetime::State; }
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { EndLife(); }

    const Lifetime& Life() const { return _life; }

protected:
    /// Makes every `Ref` false now, for an object whose memory is freed later.
    void EndLife() { _life._state->Alive = false; }

private:
    Lifetime _life;
};

[[noreturn]] void ThrowDeadRef();

/// A pointer that owns nothing, tests false once its target is destroyed and throws when followed then.
/// `T` may be incomplete wherever the `Ref` is only held or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T& operator*() const {
        if (!_life.IsAlive()) ThrowDeadRef();
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace engine
