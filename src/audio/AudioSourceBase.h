#pragma once

#include <memory>

#include "audio/SoundData.h"
#include "engine/scene/GameObject.h"
#include "engine/sound/AudioSource.h"

/// One channel: a source under the root "[Sound]" and the play that it is busy with.
class AudioSourceBase {
public:
    AudioSourceBase();

    /// When the row's clip is missing, the play completes at once and the answer is false.
    bool PlaySound(std::unique_ptr<::SoundData> soundData);
    /// Completes the play once its row's `Duration`, a fraction of the clip, has been heard.
    void Update();
    /// Adds to what happens when the present play completes.
    void AddAction(engine::Action action);

    void SetMute(bool isMute) { AudioSource->Mute = isMute; }
    void SetVolume(float volume) { AudioSource->Volume = volume; }
    void Pause(bool isPause) { AudioSource->SetPaused(isPause); }
    void SetPos(float x, float y, float z) { GO->SetPosition({x, y, z}); }
    /// Counts only while the player's data has 3D sound switched on.
    void SetSpatialBlend(float spatialBlend);
    /// Seconds into the clip; its whole length once it has ended.
    float currentTime() const { return AudioSource->IsPlaying() ? AudioSource->Time() : _length; }

    engine::Ref<engine::GameObject> GO;
    engine::Ref<engine::AudioSource> AudioSource;
    std::unique_ptr<::SoundData> SoundData;  ///< Null while the channel is free.

private:
    float _length = 0;
};
