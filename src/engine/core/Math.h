#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world is left-handed: x right, y up, z forward.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A half line; `Direction` has length 1.
struct Ray {
    Vec3 Origin{};
    Vec3 Direction = kForward;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// The rotation of Euler angles in degrees, applied z, then x, then y. A positive x pitches down.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The upright rotation that faces along `direction`; no rotation for the zero vector.
Quat LookRotation(Vec3 direction);

/// `vector` at length 1, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);

inline float SqrLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// Moves a number or a vector toward `target` by at most `step`.
template <class T>
T MoveTowards(T from, T target, float step) {
    const float distance = glm::length(target - from);
    return distance <= step ? target : from + (target - from) * (step / distance);
}

}  // namespace engine
