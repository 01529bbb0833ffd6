#pragma once

#include <vector>

#include "pack/models/Faces.h"

/// The closed solids that every shape of a model source comes down to. Their faces have no normals or paint yet.
namespace pack {

/// A polygon that does not cross itself, in either direction.
using Outline = std::vector<engine::Vec2>;

/// An outline of (x, z) raised from y = 0. Its top is scaled by `taper`, and both rims are cut back by `bevel`.
Faces Prism(const Outline& outline, float height, engine::Vec2 taper, float bevel);

/// An outline of (radius, y) swept about the y axis. `sides` counts the steps of a whole turn; a sweep of less than
/// 360 degrees is centred on +z.
Faces Lathe(const Outline& outline, int sides, float arcDegrees);

/// A round bar through points of (x, y, z, radius).
Faces Tube(const std::vector<engine::Vec4>& path, int sides);

}  // namespace pack
