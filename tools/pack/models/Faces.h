#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Color.h"

namespace pack {

/// Which colour of its owner's side a surface takes on, if any.
enum class SideColor { None, Light, Dark };

/// What side colours show until somebody sets them: the player's blue.
inline constexpr engine::Color kPlayerLight{0x3D / 255.0f, 0x9B / 255.0f, 0xFF / 255.0f};
inline constexpr engine::Color kPlayerDark{0x1F / 255.0f, 0x5F / 255.0f, 0xCC / 255.0f};

struct Paint {
    engine::Vec3 Color{1};  ///< sRGB. Multiplies the side's colour where there is one.
    SideColor Side = SideColor::None;
};

/// A triangle. The cross product of the edges from its first corner to its second and third points outward.
struct Face {
    std::array<engine::Vec3, 3> Corners;
    std::array<engine::Vec3, 3> Normals;
    pack::Paint Paint;
    int Bone = 0;

    /// Outward, and as long as twice the area.
    engine::Vec3 AreaVector() const { return glm::cross(Corners[1] - Corners[0], Corners[2] - Corners[0]); }
    void Reverse();
};

using Faces = std::vector<Face>;

/// Moves faces by any matrix; one that mirrors leaves them facing outward.
void Transform(std::span<Face> faces, const engine::Mat4& matrix);

/// Gives faces their normals: shared across edges that bend by less than `creaseDegrees`, so 0 is flat shading.
void Shade(Faces& faces, float creaseDegrees);

/// A point rounded to a fine grid, so that corners which differ by rounding alone compare equal.
std::array<int, 3> GridCell(engine::Vec3 point);

/// Three numbers between -1 and 1 that look random but depend on `point` alone.
engine::Vec3 Noise(engine::Vec3 point);

}  // namespace pack
