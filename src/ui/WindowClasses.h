#pragma once

#include <map>
#include <string>

#include <boost/core/demangle.hpp>

#include "engine/core/Application.h"
#include "ui/BaseUi.h"

/// The window classes by name. They live all over the stack, so game/Wiring.cpp lists them here for `UIServices`.
class WindowClasses {
public:
    /// Under the class's own name, unless it stands in for another.
    template <class T>
    static void Register(const std::string& name = boost::core::demangle(typeid(T).name())) {
        engine::Shared<Makers>()[name] = []() -> BaseClass::BaseUi& { return engine::Widget::Create<T>(); };
    }

    /// A new window of that class, or null when there is no such class.
    static BaseClass::BaseUi* LoadWindow(const std::string& name) {
        const Makers& makers = engine::Shared<Makers>();
        const auto maker = makers.find(name);
        return maker == makers.end() ? nullptr : &maker->second();
    }

private:
    struct Makers : std::map<std::string, BaseClass::BaseUi& (*)()> {};
};
