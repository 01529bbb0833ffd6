#pragma once

#include <map>
#include <memory>
#include <span>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/sound/AudioClip.h"

namespace engine {

/// An open OpenAL device, with the clips that it has been given.
class SoundDevice {
public:
    /// The machine's default device; null when there is none.
    static std::shared_ptr<SoundDevice> OpenSpeakers();
    /// A device that mixes only when `Render` asks it to.
    static std::shared_ptr<SoundDevice> OpenLoopback(int rate);

    SoundDevice(ALCdevice* device, ALCcontext* context);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;

    ALuint BufferOf(const AudioClip& clip);
    /// Holds the speakers still, and every voice with them.
    void SetPaused(bool paused);
    void Render(std::span<float> samples);

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<int, ALuint> _buffers;  ///< By the instance id of the clip.
};

}  // namespace engine
