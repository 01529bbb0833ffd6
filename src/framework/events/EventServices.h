#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Event.h"
#include "framework/events/CustomEventType.h"

template <class... Args>
using EventCallBack = engine::Handler<Args...>;

/// The bus on which features that must not know each other pass notifications:
///
///     EventServices::AddListener(CustomEventType::IsShowLogo, this, &Menu::ShowLogo);
///     EventServices::Broadcast(CustomEventType::IsShowLogo, true);
///
/// All listeners of a code take the same payload. Adding or removing one with another throws; broadcasting another is
/// logged and reaches nobody. Numbers, enums and pointers travel by value, objects by reference.
class EventServices {
    using Code = CustomEvent::CustomEventType;
    template <class T, class Plain = std::remove_cvref_t<T>>
    using Payload = std::conditional_t<std::is_scalar_v<Plain>, Plain, Plain&>;

public:
    template <class... Args>
    static void AddListener(Code code, EventCallBack<Args...> callback) {
        std::shared_ptr<void>& listeners = ListenersToAddTo(code, typeid(void(Args...)));
        if (!listeners) listeners = std::make_shared<engine::Event<Args...>>();
        static_cast<engine::Event<Args...>*>(listeners.get())->Add(std::move(callback));
    }

    template <class Object, class Result, class Class, class... Args>
    static void AddListener(Code code, Object* object, Result (Class::*member)(Args...)) {
        AddListener(code, EventCallBack<Payload<Args>...>(object, member));
    }

    /// Removes the last listener that equals `callback`. A code that nobody listens to is logged as an error.
    template <class... Args>
    static void RemoveListener(Code code, const EventCallBack<Args...>& callback) {
        auto* listeners = static_cast<engine::Event<Args...>*>(ListenersToRemoveFrom(code, typeid(void(Args...))));
        if (!listeners) return;
        listeners->Remove(callback);
        if (listeners->IsEmpty()) Forget(code);
    }

    template <class Object, class Result, class Class, class... Args>
    static void RemoveListener(Code code, Object* object, Result (Class::*member)(Args...)) {
        RemoveListener(code, EventCallBack<Payload<Args>...>(object, member));
    }

    /// Calls, before it returns, those who listen at this moment.
    template <class... Args>
    static void Broadcast(Code code, Args&&... payload) {
        if (const std::shared_ptr<void> listeners = ListenersToCall(code, typeid(void(Payload<Args>...)))) {
            (*static_cast<engine::Event<Payload<Args>...>*>(listeners.get()))(payload...);
        }
    }

private:
    static std::shared_ptr<void>& ListenersToAddTo(Code code, const std::type_info& signature);
    static void* ListenersToRemoveFrom(Code code, const std::type_info& signature);
    static std::shared_ptr<void> ListenersToCall(Code code, const std::type_info& signature);
    static void Forget(Code code);
};
