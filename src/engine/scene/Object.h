#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// The base of scene objects, components and assets.
class Object : public Tracked {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }

    /// Unique within a run and rising with age, so it also gives a repeatable order.
    int InstanceId() const { return _instanceId; }

private:
    int _instanceId;
};

}  // namespace engine
