/*
 * Owns the scene's objects, builds scenes by name and calls the component hooks. New components
 * pass through `StartNewComponents` into the update lists that `Run` walks. `FinishFrame` then
 * carries out the queued loads and destructions and frees the dead, so objects destroyed during a
 * frame can still be reached by raw pointer until then.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"

namespace engine {

void Scene::Define(std::string name, Action build) {
    _definitions[std::move(name)] = std::move(build);
}

void Scene::Load(const std::string& name) {
    const auto definition = _definitions.find(name);
    if (definition == _definitions.end()) Fail("There is no scene named \"{}\"", name);
    // Walked by index because an `OnDestroy` hook may create objects and so move the list. Objects
    // already dying return from `DestroyImmediate` at once.
    for (std::size_t index = 0; index < _objects.size(); ++index) {
        GameObject& object = *_objects[index];
        if (!object.Parent() && !object._survivesSceneLoads) object.DestroyImmediate();
    }
    definition->second();
}

Ref<SceneLoad> Scene::LoadAsync(std::string name) {
    SceneLoad& load = *_loads.emplace_back(std::make_unique<SceneLoad>());
    load.Name = std::move(name);
    return load;
}

GameObject& Scene::Templates() {
    if (!_templates) {
        _templates = GameObject::Create("[Templates]");
        _templates->SetActive(false);
        _templates->DontDestroyOnLoad();
    }
    return *_templates;
}

GameObject& Scene::Make(std::string name) {
    return *_objects.emplace_back(new GameObject(std::move(name)));
}

void Scene::StartNewComponents() {
    // The size is read anew, so components queued by a `Start` hook are started in this same call.
    for (std::size_t index = 0; index < _starting.size(); ++index) {
        Component* component = _starting[index].Get();
        if (!component) continue;
        component->_isStartQueued = false;
        // One that was switched off while queued leaves the queue unstarted and joins no update
        // list.
        if (!component->_isRunning) continue;
        component->_hasStarted = true;
        if (component->_kind->HasFixedUpdate) _fixedUpdating.push_back(component);
        if (component->_kind->HasUpdate) _updating.push_back(component);
        if (component->_kind->HasLateUpdate) _lateUpdating.push_back(component);
        Guarded([component] { component->Start(); });
    }
    _starting.clear();
}

/// The lists change only between their walks: components join when they start and leave at the end of a frame.
void Scene::Run(std::vector<Component*>& components, Hook hook) {
    constexpr std::size_t kBytesRead = 128;  // Most of what a soldier's updates read of him.
    VisitAhead<kBytesRead>(components, nullptr, [&](Component& component) {
        // A component that is switched off keeps its place in the list, so this is checked right
        // before each call.
        if (component._isRunning) Guarded([&] { (component.*hook)(); });
    });
}

void Scene::ForEachAwake(const std::function<void(Component&)>& call) {
    for (std::size_t object = 0; object < _objects.size(); ++object) {
        const auto& components = _objects[object]->_components;
        for (std::size_t index = 0; index < components.size(); ++index) {
            Component& component = *components[index];
            if (component._isAwake && component.Life().IsAlive()) Guarded([&] { call(component); });
        }
    }
}

void Scene::FinishFrame() {
    // The list is taken out first, so a load requested while these run waits for the next frame.
    // If `Load` throws, `Completed` is not raised.
    for (const auto& load : std::exchange(_loads, {})) {
        Guarded([&] {
            Load(load->Name);
            load->Completed();
        });
    }
    // Hooks may doom further objects, which are appended and destroyed in this same pass.
    for (std::size_t index = 0; index < _doomed.size(); ++index) {
        if (GameObject* object = _doomed[index].Get()) object->DestroyImmediate();
    }
    _doomed.clear();
    // Reset before freeing, so that a destructor that destroys something more sets it again for
    // the next frame.
    if (std::exchange(_holdsDestroyed, false)) FreeDestroyed();
}

void Scene::FreeDestroyed() {
    // These lists hold raw pointers, so the dead must leave them before their memory goes.
    for (auto* components : {&_fixedUpdating, &_updating, &_lateUpdating}) {
        std::erase_if(*components, [](const Component* component) { return !component->Life().IsAlive(); });
    }
    // Destructors may destroy further objects, so they run once the list is in order again.
    std::vector<std::unique_ptr<GameObject>> destroyed;
    for (auto& object : _objects) {
        if (!object->Life().IsAlive()) destroyed.push_back(std::move(object));
    }
    std::erase(_objects, nullptr);
}

void Scene::Clear() {
    for (const auto& object : _objects) {
        for (const auto& component : object->_components) component->EndLife();
        object->EndLife();
        // No `OnDestroy` runs on this path, and the flag makes a `DestroyImmediate` from a
        // destructor return at once.
        object->_isDying = true;
    }
    FreeDestroyed();
}

}  // namespace engine
