/*
 * Keeps switched-off instances of one template in a list used as a stack: Push parks an object
 * under the holder, and both forms of Pop take the newest one still alive or instantiate the
 * template. Clearing hands the list and the holder to a coroutine that spreads the destruction
 * over frames.
 */
#include "framework/pools/GameObjectPool.h"

#include "framework/scene/Define.h"
#include "framework/timers/CoroutineMonoHelper.h"

namespace Helper {

using namespace engine;

namespace {

Routine DestroyOneByOne(std::vector<Ref<GameObject>> idle, Ref<GameObject> holder) {
    for (; !idle.empty(); idle.pop_back()) {
        if (idle.back()) idle.back()->Destroy();
        co_await NextFrame();
    }
    if (holder) holder->Destroy();
}

}  // namespace

// The holder is named from the member, since the parameter has been moved from; _poolName
// therefore has to stay declared before _poolTrans.
GameObjectPool::GameObjectPool(std::string poolName, GameObject& prefab)
    : _poolName(std::move(poolName)), _prefab(prefab), _poolTrans(GameObject::Create(_poolName, &DefinePool())) {}

GameObject& GameObjectPool::DefinePool() {
    return Pellory::Define::LastingRoot("[DefinePool]");
}

GameObject& GameObjectPool::Pop() {
    GameObject* idle = TakeIdle();
    if (!idle) return MakeInstance(nullptr);
    idle->SetActive(true);
    return *idle;
}

GameObject& GameObjectPool::Pop(Vec3 pos, Vec3 eulerAngles, GameObject* parent) {
    if (GameObject* idle = TakeIdle()) {
        // The parent comes before the world position, so that the position holds under it, and the
        // object is switched on last, already in place.
        if (parent) idle->SetParent(parent);
        idle->SetPosition(pos);
        idle->SetLocalEulerAngles(eulerAngles);
        idle->SetActive(true);
        return *idle;
    }
    GameObject& instance = MakeInstance(parent);
    instance.SetPosition(pos);
    instance.SetEulerAngles(eulerAngles);
    return instance;
}

void GameObjectPool::Push(Ref<GameObject> gobj) {
    if (!gobj) return;
    gobj->SetParent(_poolTrans.Get());
    gobj->SetActive(false);
    _poolStack.push_back(std::move(gobj));
}

void GameObjectPool::StartClearPool() {
    // The routine owns its list and holder by value, so the pool itself may go while it runs.
    Pellory::CoroutineMonoHelper::Instance().StartRoutine(DestroyOneByOne(std::exchange(_poolStack, {}), _poolTrans));
}

// Drops entries whose object is gone: a live one below two dead ones takes three pops.
GameObject* GameObjectPool::TakeIdle() {
    GameObject* idle = nullptr;
    for (; !idle && !_poolStack.empty(); _poolStack.pop_back()) idle = _poolStack.back().Get();
    return idle;
}

GameObject& GameObjectPool::MakeInstance(GameObject* parent) const {
    GameObject& instance = GameObject::Instantiate(*_prefab, parent);
    instance.Name = _poolName;
    return instance;
}

}  // namespace Helper
