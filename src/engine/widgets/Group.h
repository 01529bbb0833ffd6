#pragma once

#include "engine/widgets/Container.h"

namespace engine {

/// Children that move, fade and hide together, yet are found by name as if they were the component's own.
class Group : public Container {
public:
    Group() { FillParent(); }

protected:
    bool IsSeeThrough() const override { return true; }
};

}  // namespace engine
