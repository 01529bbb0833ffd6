/*
 * Maps names to pools and forwards each call to the pool found. A registered pool names its
 * instances after its key, which is how Push with the object alone finds the way back.
 */
#include "framework/pools/ObjectPoolHelper.h"

namespace Helper {

using namespace engine;

std::shared_ptr<GameObjectPool> ObjectPoolHelper::AddPool(GameObject& gobj, std::string poolName, bool unregistered) {
    if (poolName.empty()) poolName = gobj.Name;
    if (unregistered) return std::make_shared<GameObjectPool>(poolName, gobj);
    // The first pool registered under a name stays; a second template is ignored with a warning.
    if (HasPool(poolName)) {
        LogWarning("already have this pool {}", poolName);
    } else {
        _poolDictionary[poolName] = std::make_shared<GameObjectPool>(poolName, gobj);
    }
    return nullptr;
}

GameObject* ObjectPoolHelper::Pop(const std::string& name) {
    const auto pool = Find(name);
    return pool ? &pool->Pop() : nullptr;
}

GameObject* ObjectPoolHelper::Pop(const std::string& name, Vec3 pos, Vec3 eulerAngles, GameObject* parent) {
    const auto pool = Find(name);
    return pool ? &pool->Pop(pos, eulerAngles, parent) : nullptr;
}

void ObjectPoolHelper::Push(const Ref<GameObject>& gobj) {
    if (gobj) Push(gobj->Name, gobj);
}

void ObjectPoolHelper::Push(const std::string& name, const Ref<GameObject>& gobj) {
    if (!gobj) return;
    if (const auto pool = Find(name)) return pool->Push(gobj);
    LogError("no such pool {}", name);
    gobj->DestroyImmediate();
}

int ObjectPoolHelper::GetPoolChildCount(const std::string& name) const {
    const auto pool = Find(name);
    return pool ? pool->GetChildCount() : 0;
}

void ObjectPoolHelper::ClearPool(const std::string& name) {
    // Taken before the erase, which drops the map's reference, so the pool lives until its routine
    // has started. Objects still out find no pool on their return and are destroyed, unless the
    // name is registered again.
    const auto pool = Find(name);
    if (_poolDictionary.erase(name)) pool->StartClearPool();
}

void ObjectPoolHelper::ClearAll() {
    for (const std::string& name : _poolDictionary.Keys()) ClearPool(name);
}

}  // namespace Helper
