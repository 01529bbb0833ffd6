#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Pellory {

/// Reads an object's `ReferenceCollector`, throwing when it has none, and works on whole hierarchies.
class GameObjectHelper {
public:
    /// Null when the key is absent or its asset is of another class.
    template <class T>
    static std::shared_ptr<T> Get(const engine::GameObject& obj, const std::string& key) {
        return std::dynamic_pointer_cast<T>(GetObject(obj, key));
    }
    static std::vector<std::shared_ptr<engine::Object>> GetAll(const engine::GameObject& obj);

    /// Switches every descendant, and then the object itself.
    static void SetChildrenActive(engine::GameObject& obj, bool active);
    static void DestoryAllChild(engine::GameObject& obj);

private:
    static std::shared_ptr<engine::Object> GetObject(const engine::GameObject& obj, const std::string& key);
};

}  // namespace Pellory
