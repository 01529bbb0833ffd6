#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/java/MessageReceiver.h"
#include "engine/scene/GameObject.h"

/// An event that carries a message's text as it came.
using SdkEvent = engine::Event<const std::string&>;

/// A receiver of the SDK's messages that outlives scene loads. The first of its class becomes the `Instance`.
template <class T>
class SdkReceiver : public engine::MessageReceiver {
public:
    /// Throws until a bridge has been used.
    static T& Instance() { return static_cast<T&>(*First()); }

    static void CreateIfMissing(const std::string& objectName) {
        if (!First()) engine::GameObject::Create(objectName).AddComponent<T>();
    }

    void Awake() override {
        if (!First()) First() = this;
        if (!Owner().Parent()) Owner().DontDestroyOnLoad();
    }

private:
    struct Slot {
        engine::Ref<engine::Component> Receiver;
    };

    static engine::Ref<engine::Component>& First() { return engine::Shared<Slot>().Receiver; }
};
