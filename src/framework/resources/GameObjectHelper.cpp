/*
 * Looks assets up through an object's ReferenceCollector and walks its children. A missing
 * collector throws, while a missing key comes back as null.
 */
#include "framework/resources/GameObjectHelper.h"

#include "engine/core/Log.h"
#include "framework/resources/ReferenceCollector.h"

namespace Pellory {

using namespace engine;

std::shared_ptr<Object> GameObjectHelper::GetObject(const GameObject& obj, const std::string& key) {
    const auto* collector = obj.FindComponent<ReferenceCollector>();
    if (!collector) Fail("获取{}的ReferenceCollector key失败, key: {}", obj.Name, key);
    return collector->GetObject(key);
}

std::vector<std::shared_ptr<Object>> GameObjectHelper::GetAll(const GameObject& obj) {
    const auto* collector = obj.FindComponent<ReferenceCollector>();
    if (!collector) Fail("获取GetAll失败");
    return collector->GetAll();
}

void GameObjectHelper::SetChildrenActive(GameObject& obj, bool active) {
    for (const Ref<GameObject>& child : obj.Children()) {
        if (child) SetChildrenActive(*child, active);
    }
    obj.SetActive(active);
}

void GameObjectHelper::DestoryAllChild(GameObject& obj) {
    while (obj.ChildCount() > 0) {
        GameObject& child = obj.Child(0);
        // Detaching takes the child out of the count at once, so the loop ends no matter when
        // Destroy takes effect.
        child.SetParent(nullptr);
        child.Destroy();
    }
}

}  // namespace Pellory
