#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

struct RaycastHit {
    Vec3 Point{};
    float Distance = 0;
    Collider* Target = nullptr;  ///< Null for the ground plane.
};

/// The nearest hit among the running colliders on `layers`, seen where they are now.
/// The layer "Floor" is one ground plane at y = 0.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
/// The same along the line from `from` to `to`.
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers);

}  // namespace engine
