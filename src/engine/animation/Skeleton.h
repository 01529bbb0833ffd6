#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Where a bone stands relative to its parent.
struct BonePose {
    Vec3 Position{0};
    Quat Rotation = kNoRotation;
    Vec3 Scale{1};

    Mat4 Matrix() const;
};

/// One entry for each bone of a skeleton.
using Pose = std::vector<BonePose>;

/// Moves every bone of `pose` a fraction of the way to where `target` has it.
void Blend(Pose& pose, const Pose& target, float fraction);

struct Bone {
    std::string Name;
    int Parent = -1;
    BonePose Rest;
    /// From the space of the mesh into the bone's own.
    Mat4 InverseBind{1};
};

/// The bones of a model, parents before their children.
struct Skeleton {
    std::vector<Bone> Bones;

    Pose RestPose() const;
    /// For each bone, from its own space into the model's.
    std::vector<Mat4> BoneMatrices(const Pose& pose) const;
    /// For each bone, what carries the vertices bound to it into `pose`.
    std::vector<Mat4> SkinMatrices(const Pose& pose) const;
};

}  // namespace engine
