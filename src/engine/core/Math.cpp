/*
 * Converts between Euler angles, quaternions and facing directions, with y turning about up, x
 * about right and z about forward; in the products the rightmost turn is applied first.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kVertical = 1e-4f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Forward is (sin y cos x, -sin x, cos y cos x), and the y parts of right and up are cos x sin
    // z and cos x cos z. `atan2` drops the shared cos x, which is not negative because x stays
    // within a quarter turn.
    Vec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, y and z turn about the same axis: y takes all of it.
    if (level < kVertical) radians = {radians.x, std::atan2(-right.z, right.x), 0};

    constexpr float kRoundingError = 1e-3f;
    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // -90 becomes 270, but a rounding error such as -0.0005 becomes 0 and not 359.9995.
        degrees[axis] = degrees[axis] < -kRoundingError ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
    }
    return degrees;
}

Quat LookRotation(Vec3 direction) {
    if (Normalized(direction) == Vec3(0)) return kNoRotation;
    // `atan2` needs only ratios, so `direction` may have another length than 1.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return glm::angleAxis(std::atan2(direction.x, direction.z), kUp) * glm::angleAxis(pitch, kRight);
}

Vec3 Normalized(Vec3 vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec3(0);
}

}  // namespace engine
