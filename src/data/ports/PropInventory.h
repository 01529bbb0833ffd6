#pragma once

namespace Pellory {
struct PropConfig;
}

/// Who takes in the props of a reward.
class PropInventory {
public:
    virtual ~PropInventory() = default;

    virtual void AddProp(const Pellory::PropConfig& config, int number) = 0;
};
