#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The bones that move a vertex, and how much each does.
struct BoneWeights {
    glm::ivec4 Bones{0};
    Vec4 Weights{1, 0, 0, 0};
};

/// The asset of a ".glb" file: a mesh, which may have bones and clips.
/// One with bones has two parts, its own colours and its side's; any other has one.
class Model : public Mesh {
public:
    /// The names of the glTF materials whose surfaces take "_Color" and "_DarkColor".
    static constexpr std::string_view kSideMaterial = "side";
    static constexpr std::string_view kDarkSideMaterial = "side_dark";

    using Mesh::Mesh;

    /// The clip of that name, or null.
    const AnimationClip* FindClip(std::string_view name) const;
    /// Writes where each vertex is, and which way it faces, in `pose`.
    void Skin(const Pose& pose, std::span<Vertex> posed) const;

    engine::Skeleton Skeleton;
    std::vector<BoneWeights> Weights;  ///< One for each vertex when there are bones.
    std::vector<AnimationClip> Clips;
};

}  // namespace engine
