/*
 * Samples a clip by starting from the rest pose and overwriting the properties that its channels
 * move.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

Quat AsRotation(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

// The channel needs at least one key. With keys at 0, 1 and 3, time 2 has passed two keys, so it
// lies between keys 1 and 2 at fraction 0.5. Before the first key or after the last, both indices
// meet and the fraction is 0, which also avoids a division by zero.
void Apply(const AnimationChannel& channel, float time, BonePose& bone) {
    const std::vector<float>& times = channel.Times;
    const std::size_t keysPassed = std::ranges::upper_bound(times, time) - times.begin();
    const std::size_t before = std::max<std::size_t>(keysPassed, 1) - 1;
    const std::size_t after = std::min(keysPassed, times.size() - 1);
    const float fraction = before == after ? 0 : (time - times[before]) / (times[after] - times[before]);
    const Vec4 from = channel.Values[before];
    const Vec4 to = channel.Values[after];
    switch (channel.Property) {
        case BoneProperty::Position: bone.Position = glm::mix(from, to, fraction); break;
        case BoneProperty::Rotation: bone.Rotation = glm::slerp(AsRotation(from), AsRotation(to), fraction); break;
        case BoneProperty::Scale: bone.Scale = glm::mix(from, to, fraction); break;
    }
}

}  // namespace

Pose AnimationClip::Sample(const Skeleton& skeleton, float time) const {
    Pose pose = skeleton.RestPose();
    for (const AnimationChannel& channel : Channels) Apply(channel, time, pose[channel.Bone]);
    return pose;
}

}  // namespace engine
