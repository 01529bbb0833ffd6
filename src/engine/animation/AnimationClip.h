#pragma once

#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"

namespace engine {

enum class BoneProperty { Position, Rotation, Scale };

/// One property of one bone over time, straight between its keys and held outside them.
struct AnimationChannel {
    int Bone = 0;
    BoneProperty Property = BoneProperty::Position;
    std::vector<float> Times;  ///< Seconds, rising.
    std::vector<Vec4> Values;  ///< One for each time; a rotation is a quaternion's x, y, z and w.
};

/// A movement of a skeleton.
struct AnimationClip {
    std::string Name;
    float Length = 0;
    std::vector<AnimationChannel> Channels;

    /// The skeleton's pose `time` seconds into the clip; what the clip does not move is at rest.
    Pose Sample(const Skeleton& skeleton, float time) const;
};

}  // namespace engine
