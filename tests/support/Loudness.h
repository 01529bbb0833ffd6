#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/sound/AudioClip.h"
#include "engine/sound/Mixer.h"
#include "host/HeadlessHost.h"

/// A steady tone of 441 Hz at a tenth of full scale.
inline engine::AudioClip Tone(float seconds) {
    constexpr int kRate = engine::Mixer::kRecordingRate;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = static_cast<std::int16_t>(0.1 * INT16_MAX * std::sin(glm::radians(3.6 * index)));
    }
    return {std::move(samples), kRate};
}

/// Lets the mix settle for a few frames, and answers the loudest sample of the next few. The mixer must be recording.
inline float Loudness(host::HeadlessHost& host) {
    auto& mixer = engine::Shared<engine::Mixer>();
    host.Step(3);
    mixer.TakeRecording();
    host.Step(3);
    float peak = 0;
    for (const float sample : mixer.TakeRecording()) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// What still counts as silence: less than the last bit of a 16-bit sample.
inline constexpr float kSilence = 1.f / INT16_MAX;
