#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A named node of the scene: a transform with components and children. The scene owns it; keep a `Ref` to it.
class GameObject final : public Object, public Transform, public OnSlabs {
    // Every renderer reads the layer in every frame, together with the transform's parent and flags, so it comes
    // straight after them.
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _survivesSceneLoads = false;
    bool _isDying = false;

public:
    /// A new, empty and active object.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// A copy of `original` with its components and children, at the same local placement under `parent`.
    static GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    /// The first object of that name, parents before children; null when there is none. Walks the whole scene.
    static GameObject* FindInScene(std::string_view name);

    std::string Name;
    std::string Tag;

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return static_cast<GameObject*>(_above); }
    void SetParent(GameObject* parent, bool keepWorldPlacement = true);
    /// Whether this is `root` or lies anywhere below it.
    bool IsWithin(const GameObject& root) const {
        const GameObject* object = this;
        while (object && object != &root) object = object->Parent();
        return object != nullptr;
    }
    int ChildCount() const { return static_cast<int>(_below.size()); }
    GameObject& Child(int index) const { return *static_cast<GameObject*>(_below.at(index)); }
    /// A copy of the list, safe to walk while it changes.
    std::vector<Ref<GameObject>> Children() const;
    /// The direct child of that name, or null.
    GameObject* FindChild(std::string_view name) const;

    /// Adds a component, which wakes at once when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->_kind = Component::KindOf<T>();
        return static_cast<T&>(Adopt(std::move(component)));
    }

    /// The first component of that class, or null.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The first component of that class; throws when there is none.
    template <class T>
    T& GetComponent() const {
        if (T* found = FindComponent<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = FindComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// The first one on this object or below it, depth first, active or not; null when there is none.
    template <class T>
    T* FindComponentInChildren() const {
        T* found = FindComponent<T>();
        for (int index = 0; !found && index < ChildCount(); ++index) found = Child(index).FindComponentInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> ComponentsInChildren() const {
        std::vector<T*> all;
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (int index = 0; index < ChildCount(); ++index) {
            for (T* found : Child(index).ComponentsInChildren<T>()) all.push_back(found);
        }
        return all;
    }

    /// Keeps this root object and its children when another scene is loaded.
    void DontDestroyOnLoad() { _survivesSceneLoads = true; }
    /// Destroys the object and its children at the end of the frame.
    void Destroy();
    /// The same at once: every `Ref` to them is false from here on, though their memory lasts to the end of the frame.
    void DestroyImmediate();

    /// Calls `OnTriggerEnter` of every component.
    void NotifyTriggerEnter(Collider& other);

private:
    friend class Scene;

    explicit GameObject(std::string name) : Name(std::move(name)) {}
    Component& Adopt(std::unique_ptr<Component> component);
    GameObject& CopyAsleep(GameObject* parent) const;
    void SyncActive();
    void MarkActive();
    void SyncComponents();
    void Bury();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
