#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/Model.h"

namespace engine {

/// Reads the scene of a binary glTF file as one model: triangles, vertex and material colours, skins and clips, but no
/// textures. Throws when the file is damaged.
std::shared_ptr<Model> ReadGlb(std::string_view bytes);

/// glTF is right-handed, so x changes its sign on the way in and on the way out.
inline Vec3 OtherHanded(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
Mat4 OtherHanded(const Mat4& matrix);
Vec4 OtherHanded(BoneProperty property, Vec4 value);

/// What glTF calls a property.
const char* GltfPath(BoneProperty property);

}  // namespace engine
