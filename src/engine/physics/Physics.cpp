/*
 * Finds the nearest hit by testing the ground plane first and then each running collider,
 * narrowing the allowed distance as it goes.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    if (ray.Direction == Vec3(0)) return nearest;
    if (layers & MaskOf(NameToLayer("Floor")) && ray.Direction.y != 0) {
        // From height 10 with a y direction of -2 the plane is reached at 5. A ray starting on the
        // plane, or leading away from it, misses.
        const float distance = -ray.Origin.y / ray.Direction.y;
        if (distance > 0 && distance <= maxDistance) nearest = {ray.At(distance) * Vec3(1, 0, 1), distance};
    }
    const PhysicsWorld& world = Shared<PhysicsWorld>();
    for (const auto* colliders : {&world.Others, &world.Capsules}) {
        for (Collider* collider : *colliders) {
            if (!(layers & MaskOf(collider->Owner().Layer()))) continue;
            // The best distance so far is the new limit, so any answer replaces it; on a tie the
            // collider tested later wins.
            const auto distance = collider->Intersect(ray, nearest ? nearest->Distance : maxDistance);
            if (distance) nearest = {ray.At(*distance), *distance, collider};
        }
    }
    return nearest;
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    // The direction has unit length, so distances along it are plain world units.
    return Raycast({from, Normalized(to - from)}, glm::distance(from, to), layers);
}

}  // namespace engine
