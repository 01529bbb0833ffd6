#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/sound/SoundDevice.h"

namespace engine {

/// One play of a clip on a device. It falls silent when destroyed.
class Voice {
public:
    Voice(std::shared_ptr<SoundDevice> device, const AudioClip& clip);
    ~Voice();
    Voice(const Voice&) = delete;

    /// `offset` is where it sounds from, in the listener's own space.
    void Set(float volume, float pitch, Vec3 offset);
    /// Starts, holds or resumes the play, unless it is over.
    void SetRunning(bool running);
    /// Seconds into the clip; none once it is over.
    std::optional<float> Position() const;

private:
    bool IsOver() const;

    std::shared_ptr<SoundDevice> _device;
    ALuint _source = 0;
};

}  // namespace engine
