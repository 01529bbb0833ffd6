#pragma once

#include <optional>

#include "engine/render/Image.h"
#include "pack/models/Faces.h"

namespace pack {

/// How a picture of a model is taken. There is no perspective.
struct Shot {
    engine::Vec2i Size{256};
    engine::Vec2 Angles{30, 0};  ///< The camera's pitch and yaw.
    /// The point in the middle of the picture, and the picture's height in units. Without it everything fits in.
    std::optional<engine::Vec4> Frame;
    engine::Vec3 Light = kPlayerLight.ToVec4();
    engine::Vec3 Dark = kPlayerDark.ToVec4();
    float Outline = 3.5f;  ///< The ink's width in pixels.
};

/// Draws lit faces with smooth edges and an ink outline on a clear ground, with straight alpha. Needs no graphics card.
engine::Image Rasterise(Faces faces, const Shot& shot);

}  // namespace pack
