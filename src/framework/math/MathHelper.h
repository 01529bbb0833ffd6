#pragma once

#include <cmath>

#include "engine/core/Math.h"

/// Vector arithmetic for the ground plane: with `clearY`, heights count as 0.
class MathHelper {
    using Vec3 = engine::Vec3;

public:
    /// The unit direction from `v1` to `v2`; zero when they coincide.
    static Vec3 ToDir(Vec3 v1, Vec3 v2, bool clearY) { return engine::Normalized(Offset(v1, v2, clearY)); }
    static float ToDis(Vec3 v1, Vec3 v2, bool clearY) { return glm::length(Offset(v1, v2, clearY)); }
    static float sqrToDis(Vec3 v1, Vec3 v2, bool clearY) { return engine::SqrLength(Offset(v1, v2, clearY)); }
    static bool DisIsMin(Vec3 v1, Vec3 v2, float minDis, bool clearY) { return ToDis(v1, v2, clearY) < minDis; }
    static Vec3 ToNoY(Vec3 v) { return {v.x, 0, v.z}; }

    /// The direction of a heading in degrees, where 0 is forward and 90 is right.
    static Vec3 GetVecBySingle(float angle) {
        return {std::sin(glm::radians(angle)), 0, std::cos(glm::radians(angle))};
    }

    /// -1 for a turn to the right from `a` to `b`, 0 when they are parallel, else 1.
    static int GetDirAround(Vec3 a, Vec3 b) {
        const Vec3 axis = glm::cross(a, b);
        if (axis == Vec3(0)) return 0;
        return axis.y > 0 ? -1 : 1;
    }

    /// Cuts toward zero after two decimals.
    static float Simple2(float value) { return std::trunc(value * 100) * 0.01f; }
    static Vec3 Simple2(Vec3 v) { return {Simple2(v.x), Simple2(v.y), Simple2(v.z)}; }

private:
    static Vec3 Offset(Vec3 from, Vec3 to, bool clearY) { return clearY ? ToNoY(to - from) : to - from; }
};
