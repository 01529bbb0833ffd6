/*
 * Builds, copies, finds, switches and destroys the nodes of the scene tree. Nodes come from
 * `Scene::Make`, whose list owns them, while the parent and child links are plain pointers kept by
 * `Attach`. A later change of flag, parent or dying state goes through `SyncActive`, which
 * recomputes the cached active state down the tree before components react. Destroying unlinks
 * objects and ends their lives at once, but their memory stays until the scene frees it.
 */
#include "engine/scene/GameObject.h"

#include <boost/core/demangle.hpp>

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

GameObject* FindAtOrBelow(GameObject& object, std::string_view name) {
    GameObject* found = object.Name == name ? &object : nullptr;
    for (int index = 0; !found && index < object.ChildCount(); ++index) {
        found = FindAtOrBelow(object.Child(index), name);
    }
    return found;
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& object = Shared<Scene>().Make(std::move(name));
    object.Attach(parent, false);
    object.MarkActive();
    return object;
}

GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    GameObject& copy = original.CopyAsleep(parent);
    copy.SyncActive();
    return copy;
}

GameObject& GameObject::CopyAsleep(GameObject* parent) const {
    // The copy's `_isActiveInHierarchy` stays false in here, so components and children are all in
    // place before `Instantiate` syncs the tree.
    GameObject& copy = Shared<Scene>().Make(Name);
    copy.Tag = Tag;
    copy._layer = _layer;
    copy._isActiveSelf = _isActiveSelf;
    copy.SetLocalPosition(LocalPosition());
    copy.SetLocalRotation(LocalRotation());
    copy.SetLocalScale(LocalScale());
    for (const auto& component : _components) {
        if (!component->_kind->Copy) Fail("\"{}\" has a component that cannot be copied", Name);
        copy.Adopt(component->_kind->Copy(*component));
    }
    for (int index = 0; index < ChildCount(); ++index) Child(index).CopyAsleep(&copy);
    // Attached only after the children are walked, so a copy placed under its own original is not
    // met as one more child to copy.
    copy.Attach(parent, false);
    return copy;
}

GameObject* GameObject::FindInScene(std::string_view name) {
    const Scene& scene = Shared<Scene>();
    for (const auto& root : scene._objects) {
        // Children are reached through their root. Dying objects are skipped because `Bury`
        // detaches them, so they look like roots until they are freed.
        if (root->Parent() || root->_isDying || scene._templates == root.get()) continue;
        if (GameObject* found = FindAtOrBelow(*root, name)) return found;
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    _isActiveSelf = active;
    SyncActive();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    if (parent == Parent()) return;
    Attach(parent, keepWorldPlacement);
    SyncActive();
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> children;
    for (int index = 0; index < ChildCount(); ++index) children.emplace_back(Child(index));
    return children;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (int index = 0; index < ChildCount(); ++index) {
        if (Child(index).Name == name) return &Child(index);
    }
    return nullptr;
}

Component& GameObject::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *_components.emplace_back(std::move(component));
    adopted._owner = this;
    adopted.Sync();
    return adopted;
}

/// The whole tree knows its new state before the first hook runs.
void GameObject::SyncActive() {
    const bool wasActive = _isActiveInHierarchy;
    MarkActive();
    if (_isActiveInHierarchy != wasActive) SyncComponents();
}

void GameObject::MarkActive() {
    const bool active = _isActiveSelf && !_isDying && (!Parent() || Parent()->_isActiveInHierarchy);
    // A child's state depends only on its own flags and on this state, so an unchanged state ends
    // the walk. Switching on a child under an inactive parent stops here.
    if (std::exchange(_isActiveInHierarchy, active) == active) return;
    for (int index = 0; index < ChildCount(); ++index) Child(index).MarkActive();
}

void GameObject::SyncComponents() {
    for (std::size_t index = 0; index < _components.size(); ++index) _components[index]->Sync();
    for (int index = 0; index < ChildCount();) {
        GameObject& child = Child(index);
        child.SyncComponents();
        // A hook may have taken that child away, and the next one now stands in its place.
        if (index < ChildCount() && &Child(index) == &child) ++index;
    }
}

void GameObject::Destroy() {
    Shared<Scene>()._doomed.emplace_back(this);
}

void GameObject::DestroyImmediate() {
    // Set before the sync, so that the whole subtree counts as inactive and a hook that destroys
    // this object again returns here.
    if (std::exchange(_isDying, true)) return;
    SyncActive();
    Bury();
}

// Each child detaches itself in its own `Bury`, which shrinks `_below` and so ends the loop. This
// object's life ends only after its own `OnDestroy` hooks and those below it.
void GameObject::Bury() {
    _isDying = true;
    for (std::size_t index = 0; index < _components.size(); ++index) {
        Component& component = *_components[index];
        if (component._isAwake) Guarded([&] { component.OnDestroy(); });
    }
    while (!_below.empty()) Child(ChildCount() - 1).Bury();
    Attach(nullptr, false);
    for (const auto& component : _components) component->EndLife();
    EndLife();
    Shared<Scene>()._holdsDestroyed = true;
}

void GameObject::NotifyTriggerEnter(Collider& other) {
    // Size and `_isDying` are read anew each time, since a hook may add components or destroy this
    // object.
    for (std::size_t index = 0; index < _components.size() && !_isDying; ++index) {
        Guarded([&] { _components[index]->OnTriggerEnter(other); });
    }
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    Fail("\"{}\" has no component {}", Name, boost::core::demangle(type.name()));
}

}  // namespace engine
