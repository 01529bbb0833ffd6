#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"

namespace engine {

class Voice;

/// Plays one clip at a time. Its position advances whether or not anything can be heard, and its public fields take
/// effect once a frame.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Starts `Clip` from its beginning.
    void Play();
    void Stop();
    void SetPaused(bool paused);

    /// True from `Play` until the clip ends or is stopped, paused or not.
    bool IsPlaying() const { return _isPlaying; }
    /// Seconds into the clip; 0 when it is not playing.
    float Time() const { return _time; }

    void OnDisable() override { Stop(); }

    std::shared_ptr<AudioClip> Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Mute = false;
    float SpatialBlend = 0;  ///< From 0, the same everywhere, to 1, heard from where the object is.

private:
    friend class Mixer;

    void ApplyToVoice();
    void Advance(float seconds);

    std::unique_ptr<Voice> _voice;  ///< Null when nobody could hear it.
    float _length = 0;
    float _time = 0;
    bool _isPlaying = false;
    bool _isPaused = false;
};

}  // namespace engine
