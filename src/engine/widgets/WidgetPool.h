#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/Container.h"

namespace engine {

/// Keeps components that are not in use, so that they need not be built again.
class WidgetPool {
public:
    /// A kept component of that address, as it was left, or a new one.
    Container& Take(const std::string& address);
    /// Removes the component from its parent and keeps it.
    void Return(Container& component);

private:
    std::map<std::string, std::vector<Ref<Container>>> _kept;
};

}  // namespace engine
