#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "pack/models/WordReader.h"

namespace pack {

/// One line of a clip: what it adds, over time, to the position, Euler angles or scale of a bone.
class Track {
public:
    /// Reads what follows the bone's name.
    Track(int bone, WordReader& words);

    /// `phase` runs from 0 to 1 over the clip.
    engine::Vec3 At(float phase) const;

    int Bone;
    engine::BoneProperty Property;

private:
    struct Key {
        float Phase;
        engine::Vec3 Value;
    };

    engine::Vec3 Keyed(float phase) const;
    engine::Vec3 SlopeAt(std::size_t key) const;

    std::vector<Key> _keys;
    engine::Vec3 _spin{0};
    engine::Vec3 _swing{0};
    float _cycles = 1;
    float _delay = 0;
};

}  // namespace pack
