/*
 * Keeps the assets in list order, with an index from key to position.
 */
#include "framework/resources/ReferenceCollector.h"

namespace Pellory {

ReferenceCollector::ReferenceCollector(std::vector<ReferenceCollectorData> entries) {
    for (ReferenceCollectorData& entry : entries) {
        // A repeated key fails try_emplace and its asset is dropped too: the keys a, b, a leave
        // two objects, with a at 0 and b at 1.
        if (_indexOf.try_emplace(entry.key, _objects.size()).second) _objects.push_back(std::move(entry.gameObject));
    }
}

std::shared_ptr<engine::Object> ReferenceCollector::GetObject(const std::string& key) const {
    const auto found = _indexOf.find(key);
    return found == _indexOf.end() ? nullptr : _objects[found->second];
}

}  // namespace Pellory
