#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

using Action = std::function<void()>;

/// A callback that can be found again: `{this, &Class::Member}` equals any other handler of that object and member,
/// a plain function equals itself, and a lambda equals only copies of its handler.
/// A handler on a `Tracked` object does nothing once that object is gone.
template <class... Args>
class Handler {
public:
    template <class Object, class Member>
    Handler(Object* object, Member member) : _call(std::make_shared<Bound<Object, Member>>(object, member)) {}

    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Handler>) Handler(Function function)
        : _call(std::make_shared<Free<Function>>(std::move(function))) {}

    void operator()(Args... args) const { _call->Invoke(args...); }
    bool operator==(const Handler& other) const { return _call == other._call || _call->Equals(*other._call); }

private:
    struct Call {
        virtual ~Call() = default;
        virtual void Invoke(Args... args) = 0;
        virtual bool Equals(const Call& other) const = 0;
    };

    template <class Object, class Member>
    struct Bound final : Call {
        static constexpr bool kTracked = std::derived_from<Object, Tracked>;
        std::conditional_t<kTracked, Ref<Object>, Object*> Target;
        Member Operation;

        Bound(Object* object, Member member) : Target(object), Operation(member) {}
        void Invoke(Args... args) override {
            if (Target) std::invoke(Operation, *Target, args...);
        }
        bool Equals(const Call& other) const override {
            const auto* same = dynamic_cast<const Bound*>(&other);
            return same && same->Target == Target && same->Operation == Operation;
        }
    };

    template <class Function>
    struct Free final : Call {
        Function Operation;

        explicit Free(Function function) : Operation(std::move(function)) {}
        void Invoke(Args... args) override { Operation(args...); }
        bool Equals(const Call& other) const override {
            if constexpr (std::is_pointer_v<Function>) {
                const auto* same = dynamic_cast<const Free*>(&other);
                return same && same->Operation == Operation;
            }
            return false;
        }
    };

    std::shared_ptr<Call> _call;
};

/// A list of handlers. Raising it calls those it had at that moment, in order and without allocating, so a handler may
/// add or remove handlers, itself included. An exception from a handler reaches whoever raised the event.
template <class... Args>
class Event {
public:
    /// Appends a handler; one that is added twice is called twice.
    void Add(Handler<Args...> handler) { Edit().push_back(std::move(handler)); }
    /// Removes the last handler that equals `handler`, if there is one.
    void Remove(const Handler<Args...>& handler) {
        List& list = Edit();
        const auto found = std::find(list.rbegin(), list.rend(), handler);
        if (found != list.rend()) list.erase(std::next(found).base());
    }
    /// Makes `handler` the only one.
    void Set(Handler<Args...> handler) {
        Clear();
        Add(std::move(handler));
    }
    void Clear() { _handlers.reset(); }

    bool Contains(const Handler<Args...>& handler) const {
        return _handlers && std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
    }
    bool IsEmpty() const { return !_handlers || _handlers->empty(); }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const List> handlers = _handlers) {
            for (const auto& handler : *handlers) handler(args...);
        }
    }

private:
    using List = std::vector<Handler<Args...>>;

    /// The list to change: a fresh copy while a call is walking the present one.
    List& Edit() {
        if (_handlers.use_count() != 1) _handlers = std::make_shared<List>(_handlers ? *_handlers : List());
        return *_handlers;
    }

    std::shared_ptr<List> _handlers;
};

/// Runs a one-shot callback, if set. It is cleared first, so it may set its successor.
template <class... Args>
void InvokeOnce(std::function<void(Args...)>& callback, std::type_identity_t<Args>... args) {
    if (const auto taken = std::exchange(callback, nullptr)) taken(args...);
}

}  // namespace engine
