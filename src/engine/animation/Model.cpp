/*
 * Finds clips by name and bends a model's mesh into a pose.
 */
#include "engine/animation/Model.h"

#include <algorithm>

namespace engine {

const AnimationClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &AnimationClip::Name);
    return found == Clips.end() ? nullptr : &*found;
}

// Starts from the model's own rest vertices each time, so errors do not add up over frames.
// `posed` must be at least as long as Weights.
void Model::Skin(const Pose& pose, std::span<Vertex> posed) const {
    const std::vector<Mat4> matrices = Skeleton.SkinMatrices(pose);
    for (std::size_t index = 0; index < Weights.size(); ++index) {
        const Vertex& rest = Vertices()[index];
        const auto& [bones, weights] = Weights[index];
        Vec4 position{0};
        Vec4 normal{0};
        for (int slot = 0; slot < 4; ++slot) {
            if (weights[slot] == 0) continue;
            position += matrices[bones[slot]] * Vec4(rest.Position, 1) * weights[slot];
            // With w = 0 the normal turns with the bone but does not move with it.
            normal += matrices[bones[slot]] * Vec4(rest.Normal, 0) * weights[slot];
        }
        posed[index].Position = position;
        posed[index].Normal = Normalized(normal);
    }
}

}  // namespace engine
