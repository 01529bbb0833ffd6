#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/Singleton.h"
#include "framework/pools/GameObjectPool.h"

namespace Helper {

/// The pools of scene objects, by name. A pooled object carries its pool's name, so it can be returned by itself.
class ObjectPoolHelper : public Singleton<ObjectPoolHelper> {
public:
    /// Registers a pool for a template, under the template's own name when none is given, and answers null.
    /// An `unregistered` pool is handed to the caller instead.
    std::shared_ptr<GameObjectPool> AddPool(engine::GameObject& gobj, std::string poolName = "",
                                            bool unregistered = false);
    bool HasPool(const std::string& poolName) const { return _poolDictionary.contains(poolName); }

    /// Null only when there is no such pool.
    engine::GameObject* Pop(const std::string& name);
    engine::GameObject* Pop(const std::string& name, engine::Vec3 pos, engine::Vec3 eulerAngles,
                            engine::GameObject* parent = nullptr);
    engine::GameObject* TryPop(const std::string& name) { return Pop(name); }
    engine::GameObject* TryPop(const std::string& name, engine::Vec3 pos, engine::Vec3 eulerAngles,
                               engine::GameObject* parent = nullptr) {
        return Pop(name, pos, eulerAngles, parent);
    }

    /// An object that belongs to no pool is logged and destroyed; none at all is ignored.
    void Push(const engine::Ref<engine::GameObject>& gobj);
    void Push(const std::string& name, const engine::Ref<engine::GameObject>& gobj);

    int GetPoolChildCount(const std::string& name) const;
    void ClearPool(const std::string& name);
    void ClearAll();

private:
    std::shared_ptr<GameObjectPool> Find(const std::string& name) const { return _poolDictionary.ValueOr(name, {}); }

    engine::OrderedMap<std::string, std::shared_ptr<GameObjectPool>> _poolDictionary;
};

}  // namespace Helper
