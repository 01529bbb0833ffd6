/*
 * Turns poses, one BonePose per bone relative to its parent, into the matrices that place bones
 * and move vertices.
 */
#include "engine/animation/Skeleton.h"

namespace engine {

Mat4 BonePose::Matrix() const {
    Mat4 matrix = glm::mat4_cast(Rotation);
    // Scaling the columns of the rotation means scale first, then rotation, then the move.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= Scale[axis];
    matrix[3] = Vec4(Position, 1);
    return matrix;
}

// Fraction 0 keeps `pose` and 1 gives `target`, which must have as many bones.
void Blend(Pose& pose, const Pose& target, float fraction) {
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        pose[bone] = {glm::mix(pose[bone].Position, target[bone].Position, fraction),
                      glm::slerp(pose[bone].Rotation, target[bone].Rotation, fraction),
                      glm::mix(pose[bone].Scale, target[bone].Scale, fraction)};
    }
}

Pose Skeleton::RestPose() const {
    Pose pose;
    for (const Bone& bone : Bones) pose.push_back(bone.Rest);
    return pose;
}

std::vector<Mat4> Skeleton::BoneMatrices(const Pose& pose) const {
    std::vector<Mat4> matrices(Bones.size());
    for (std::size_t bone = 0; bone < Bones.size(); ++bone) {
        const int parent = Bones[bone].Parent;
        // Parents must stand before their children in Bones, so that the parent's matrix is ready
        // here.
        matrices[bone] = parent < 0 ? pose[bone].Matrix() : matrices[parent] * pose[bone].Matrix();
    }
    return matrices;
}

std::vector<Mat4> Skeleton::SkinMatrices(const Pose& pose) const {
    std::vector<Mat4> matrices = BoneMatrices(pose);
    // The inverse bind acts on a vertex first, taking it from the mesh into the bone's own space.
    for (std::size_t bone = 0; bone < Bones.size(); ++bone) matrices[bone] *= Bones[bone].InverseBind;
    return matrices;
}

}  // namespace engine
