#pragma once

#include <vector>

#include "engine/core/Math.h"

/// A smooth Catmull-Rom path through at least two points, closed when the first and the last coincide.
class PointController {
public:
    /// Takes `pointSize` samples for each point of the path. Its end is among them, its start is not.
    PointController(const std::vector<engine::Vec3>& path, int pointSize);

    const std::vector<engine::Vec3>& Points() const { return _vector3s; }

private:
    std::vector<engine::Vec3> _vector3s;
};
