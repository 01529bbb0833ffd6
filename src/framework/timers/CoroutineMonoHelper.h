#pragma once

#include "engine/scene/Component.h"

namespace Pellory {

/// Hosts the routines of code that is not a component. It is made on first use and survives scene loads.
class CoroutineMonoHelper : public engine::Component {
public:
    static CoroutineMonoHelper& Instance();
};

}  // namespace Pellory
