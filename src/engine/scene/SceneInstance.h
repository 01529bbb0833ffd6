#pragma once

#include "engine/core/Application.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component of which the scene holds one, reached through `T::Instance()` from the moment it is created.
template <class T>
class SceneInstance : public Component {
public:
    /// Throws while there is none.
    static T& Instance() { return static_cast<T&>(*Shared<Slot>().Current); }
    static bool HasInstance() { return static_cast<bool>(Shared<Slot>().Current); }

protected:
    SceneInstance() { Shared<Slot>().Current = this; }
    SceneInstance(const SceneInstance&) = delete;

private:
    struct Slot {
        Ref<Component> Current;
    };
};

}  // namespace engine
