/*
 * Works out where a ray enters a box, cylinder or capsule. `Intersect` moves the ray into the
 * object's space, and each shape's `Cross` combines spans from slabs and balls. All spans count in
 * multiples of the same direction, so they can be compared directly. Enabled colliders are listed
 * in the shared `PhysicsWorld`.
 */
#include "engine/physics/Collider.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

/// Shapes are this much larger than stated, so that rounding never decides whether a ray grazes a face.
constexpr float kSkin = 1e-4f;
constexpr float kEndless = std::numeric_limits<float>::infinity();

using Span = Collider::Span;

std::optional<Span> Overlap(std::optional<Span> first, std::optional<Span> second) {
    if (!first || !second) return std::nullopt;
    const Span both{std::max(first->Enter, second->Enter), std::min(first->Leave, second->Leave)};
    // Equal ends still count, so a line that only touches an edge gives a span of length zero.
    return both.Enter <= both.Leave ? std::optional(both) : std::nullopt;
}

std::optional<Span> Union(std::optional<Span> first, std::optional<Span> second) {
    if (!first || !second) return first ? first : second;
    // Any gap between the two is covered as well, which is right only for parts of one convex
    // shape, such as a capsule.
    return Span{std::min(first->Enter, second->Enter), std::max(first->Leave, second->Leave)};
}

/// Where a line is between two planes, `width` apart on one axis.
std::optional<Span> CrossSlab(float origin, float direction, float width) {
    const float half = width / 2 + kSkin;
    // A line parallel to the planes never crosses them: it is between them all the way or not at
    // all. This also keeps zero out of the division below.
    if (direction == 0) return std::abs(origin) <= half ? std::optional(Span{-kEndless, kEndless}) : std::nullopt;
    // From -3 with direction 2 and width 2, the middle is 1.5 and the reach 0.5, so the line is
    // inside from 1 to 2, give or take the skin.
    const float middle = -origin / direction, reach = half / std::abs(direction);
    return Span{middle - reach, middle + reach};
}

/// Where a line is within `radius` of the origin.
std::optional<Span> CrossBall(Vec3 origin, Vec3 direction, float radius) {
    // This is the squared length of the direction. It is zero when `CrossCylinder` flattens an
    // upright line to a point, which is then inside forever or never.
    const float speed = SqrLength(direction);
    const float nearest = speed > 0 ? -glm::dot(origin, direction) / speed : 0;
    const float room = (radius + kSkin) * (radius + kSkin) - SqrLength(origin + direction * nearest);
    if (room < 0) return std::nullopt;
    const float reach = speed > 0 ? std::sqrt(room / speed) : kEndless;
    return Span{nearest - reach, nearest + reach};
}

// Without its y part the ball becomes a circle seen from above, and the slab then cuts the endless
// tube to its height.
std::optional<Span> CrossCylinder(Vec3 origin, Vec3 direction, float radius, float height) {
    constexpr Vec3 kFlatten{1, 0, 1};
    return Overlap(CrossBall(origin * kFlatten, direction * kFlatten, radius),
                   CrossSlab(origin.y, direction.y, height));
}

}  // namespace

std::optional<float> Collider::Intersect(const Ray& ray, float maxDistance) const {
    const glm::mat3 axes(Owner().LocalToWorld());
    // An object scaled to nothing along an axis has no inverse, so it cannot be hit.
    if (glm::determinant(axes) == 0) return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    // The direction is deliberately not normalised after the change of space, so the result still
    // counts along the world's ray. At scale 2, a unit box met from 3 away has local origin -1.5
    // and direction 0.5, and is entered at 2, as in the world.
    const auto span = Cross(toLocal * (ray.Origin - Owner().Position()) - Center, toLocal * ray.Direction);
    if (!span || span->Enter <= 0 || span->Enter > maxDistance) return std::nullopt;
    return span->Enter;
}

void Collider::Read(const Json& values, Archive&) {
    ReadMember(values, "Center", Center);
}

void Collider::OnEnable() {
    Shared<PhysicsWorld>().SetOf(*this).Add(*this);
}

void Collider::OnDisable() {
    Shared<PhysicsWorld>().SetOf(*this).Remove(*this);
}

void BoxCollider::Read(const Json& values, Archive& archive) {
    Collider::Read(values, archive);
    ReadMember(values, "Size", Size);
}

std::optional<Span> BoxCollider::Cross(Vec3 origin, Vec3 direction) const {
    // Without this the skin would make a tiny solid of it. A box flat on only one axis can still
    // be hit.
    if (Size == Vec3(0)) return std::nullopt;
    const auto slab = [&](int axis) { return CrossSlab(origin[axis], direction[axis], Size[axis]); };
    return Overlap(Overlap(slab(0), slab(1)), slab(2));
}

void CylinderCollider::Read(const Json& values, Archive& archive) {
    Collider::Read(values, archive);
    ReadMember(values, "Radius", Radius);
    ReadMember(values, "Height", Height);
}

std::optional<Span> CylinderCollider::Cross(Vec3 origin, Vec3 direction) const {
    return Radius > 0 ? CrossCylinder(origin, direction, Radius, Height) : std::nullopt;
}

void CapsuleCollider::Read(const Json& values, Archive& archive) {
    Collider::Read(values, archive);
    ReadMember(values, "Radius", Radius);
    ReadMember(values, "Height", Height);
    ReadMember(values, "IsTrigger", IsTrigger);
}

std::optional<Span> CapsuleCollider::Cross(Vec3 origin, Vec3 direction) const {
    if (Radius <= 0) return std::nullopt;
    // Height 2 and radius 0.5 leave a shaft of 1 with caps centred 0.5 above and below. A height
    // under twice the radius leaves no shaft, and both balls coincide.
    const float shaft = std::max(Height - 2 * Radius, 0.0f);
    const Vec3 cap = kUp * (shaft / 2);
    return Union(CrossCylinder(origin, direction, Radius, shaft),
                 Union(CrossBall(origin - cap, direction, Radius), CrossBall(origin + cap, direction, Radius)));
}

}  // namespace engine
