/*
 * Lends out components by address, the last one returned first, and builds one when none is kept.
 */
#include "engine/widgets/WidgetPool.h"

#include "engine/core/Application.h"
#include "engine/widgets/Packages.h"

namespace engine {

Container& WidgetPool::Take(const std::string& address) {
    std::vector<Ref<Container>>& kept = _kept[address];
    // Kept components may have been destroyed meanwhile, and their references must go before one
    // is followed.
    std::erase_if(kept, [](const Ref<Container>& component) { return !component; });
    if (kept.empty()) return Shared<Packages>().Create(address);
    Container& component = *kept.back();
    kept.pop_back();
    return component;
}

void WidgetPool::Return(Container& component) {
    component.RemoveFromParent();
    std::vector<Ref<Container>>& kept = _kept[component.Address()];
    // A component kept twice would be lent to two users at once.
    if (std::find(kept.begin(), kept.end(), &component) == kept.end()) kept.emplace_back(component);
}

}  // namespace engine
