#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/JsonFwd.h"
#include "engine/core/Slabs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routines.h"

namespace engine {

class Archive;
class Collider;
class GameObject;

/// A behaviour on a scene object. Override, in public, the hooks that you need: only those cost time in a frame.
/// Instantiating a template copies its components, so a component finds its neighbours in `Awake` and not before.
class Component : public Object, public OnSlabs {
public:
    Component() = default;
    Component(const Component& other) : Object(other), _kind(other._kind), _isEnabled(other._isEnabled) {}

    GameObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active all the way up.
    bool IsRunning() const { return _isRunning; }

    /// Runs `routine` up to its first wait. It ends with this component, or when the object is switched off.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Takes the values that a template gives this component; `archive` holds the assets that they name.
    virtual void Read(const Json& /*values*/, Archive& /*archive*/) {}

    /// Once, when the component first stands on an active object.
    virtual void Awake() {}
    /// Whenever `IsRunning` changes.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, at the start of the first frame in which it runs, and before any update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// A trigger on this object began to touch `other`.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Not called when the whole application goes down.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    /// What the scene knows about one class of components.
    struct Kind {
        bool HasFixedUpdate;
        bool HasUpdate;
        bool HasLateUpdate;
        std::unique_ptr<Component> (*Copy)(const Component&);  ///< Null for a class that cannot be copied.
    };

    template <class T>
    static const Kind* KindOf() {
        using Inherited = void (Component::*)();
        static const Kind kind = [] {
            Kind made{!std::is_same_v<decltype(&T::FixedUpdate), Inherited>,
                      !std::is_same_v<decltype(&T::Update), Inherited>,
                      !std::is_same_v<decltype(&T::LateUpdate), Inherited>, nullptr};
            if constexpr (std::is_copy_constructible_v<T>) {
                made.Copy = [](const Component& original) -> std::unique_ptr<Component> {
                    return std::make_unique<T>(static_cast<const T&>(original));
                };
            }
            return made;
        }();
        return &kind;
    }

    /// Wakes, enables or disables the component to match its object.
    void Sync();

    GameObject* _owner = nullptr;
    const Kind* _kind = nullptr;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _isStartQueued = false;
    bool _hasStarted = false;
    bool _hostsRoutines = false;
};

}  // namespace engine
