#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// A scene that is being loaded. A `Ref` to it tests false once it is done.
class SceneLoad : public Tracked {
public:
    std::string Name;
    Event<> Completed;
};

/// Owns every scene object and runs the hooks of their components.
class Scene {
public:
    /// Names a scene and says how its objects are made.
    void Define(std::string name, Action build);
    /// Destroys all objects but those kept across loads, then builds the scene. Throws for a name never defined.
    void Load(const std::string& name);
    /// The same at the end of this frame.
    Ref<SceneLoad> LoadAsync(std::string name);

    /// The inactive root under which templates sleep.
    GameObject& Templates();

private:
    friend class Application;
    friend class Component;
    friend class GameObject;

    using Hook = void (Component::*)();

    GameObject& Make(std::string name);
    void StartNewComponents();
    void Run(std::vector<Component*>& components, Hook hook);
    void ForEachAwake(const std::function<void(Component&)>& call);
    void FinishFrame();
    void FreeDestroyed();
    void Clear();

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Ref<Component>> _starting;
    std::vector<Component*> _fixedUpdating;
    std::vector<Component*> _updating;
    std::vector<Component*> _lateUpdating;
    std::vector<Ref<GameObject>> _doomed;
    bool _holdsDestroyed = false;
    Ref<GameObject> _templates;
    std::map<std::string, Action> _definitions;
    std::vector<std::unique_ptr<SceneLoad>> _loads;
};

}  // namespace engine
