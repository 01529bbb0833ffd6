#pragma once

#include <functional>
#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "engine/core/Application.h"

/// How a folder reaches what lies above it in the stack: it declares a small interface, a service above implements
/// that, and game/Wiring.cpp binds the two.
template <class Interface>
class Port {
public:
    /// Binds to the run's one `Service`, which still comes into being only on first use.
    template <class Service>
    static void Bind() {
        engine::Shared<Binding>().Find = []() -> Interface& {
            if constexpr (requires { Service::Instance(); }) {
                return Service::Instance();
            } else {
                return engine::Shared<Service>();
            }
        };
    }

    /// Binds to an object that the caller keeps alive, such as a test's fake.
    static void Bind(Interface& target) {
        engine::Shared<Binding>().Find = [&target]() -> Interface& { return target; };
    }

    /// Throws when nothing is bound.
    static Interface& Get() {
        const Binding& binding = engine::Shared<Binding>();
        if (!binding.Find)
            engine::Fail("Nothing is bound to the port {}", boost::core::demangle(typeid(Interface).name()));
        return binding.Find();
    }

private:
    struct Binding {
        std::function<Interface&()> Find;
    };
};
