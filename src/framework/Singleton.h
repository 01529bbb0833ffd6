#pragma once

#include "engine/core/Application.h"

/// The base of a service of which a run has one. It comes into being on first use and goes with the application.
/// Its constructor may use other services, but never, even through them, its own `Instance`.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::Shared<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};
