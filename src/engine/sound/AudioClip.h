#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// A mono sound of 16-bit samples: the asset of a ".wav" file.
class AudioClip : public Object {
public:
    AudioClip(std::vector<std::int16_t> samples, int rate) : Samples(std::move(samples)), Rate(rate) {}

    /// Reads 16-bit PCM, mixing several channels down to one; throws on anything else.
    static AudioClip FromWav(std::string_view bytes);
    std::string ToWav() const;

    /// In seconds.
    float Length() const { return static_cast<float>(Samples.size()) / static_cast<float>(Rate); }

    const std::vector<std::int16_t> Samples;
    const int Rate;  ///< Samples a second.
};

}  // namespace engine
