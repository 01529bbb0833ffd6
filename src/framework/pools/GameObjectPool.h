#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Helper {

/// The idle instances of one template, switched off under a holder object. Every instance is named after the pool.
class GameObjectPool {
public:
    GameObjectPool(std::string poolName, engine::GameObject& prefab);

    /// The root of all holders.
    static engine::GameObject& DefinePool();

    /// The instance pushed last, switched on, or else a new one.
    engine::GameObject& Pop();
    /// The same at a world position. The angles are local for an idle instance and in world space for a new one.
    engine::GameObject& Pop(engine::Vec3 pos, engine::Vec3 eulerAngles, engine::GameObject* parent = nullptr);
    engine::GameObject* TryPop() { return &Pop(); }
    engine::GameObject* TryPop(engine::Vec3 pos, engine::Vec3 eulerAngles, engine::GameObject* parent = nullptr) {
        return &Pop(pos, eulerAngles, parent);
    }
    void Push(engine::Ref<engine::GameObject> gobj);

    int GetChildCount() const { return static_cast<int>(_poolStack.size()); }
    /// Destroys the idle instances, one a frame, and then the holder.
    void StartClearPool();

private:
    engine::GameObject* TakeIdle();
    engine::GameObject& MakeInstance(engine::GameObject* parent) const;

    std::string _poolName;
    engine::Ref<engine::GameObject> _prefab;
    engine::Ref<engine::GameObject> _poolTrans;
    std::vector<engine::Ref<engine::GameObject>> _poolStack;
};

}  // namespace Helper
