#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundData.h"
#include "engine/sound/AudioClip.h"
#include "framework/Singleton.h"

/// Remembers clips, misses included, and pools the records of plays.
class SoundServices : public Singleton<SoundServices> {
public:
    /// The clip "archive@clip" of a loaded archive, or null.
    std::shared_ptr<engine::AudioClip> TryGetAudioClip(const std::string& name);
    /// The built-in resource "Sound/name", or null.
    std::shared_ptr<engine::AudioClip> TryGetAudioClipFromResource(const std::string& name);

    std::unique_ptr<SoundData> GetSoundData();
    void ReturnToSoundPool(std::unique_ptr<SoundData> soundData);

private:
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _audioClips;
    std::vector<std::unique_ptr<SoundData>> _soundPool;
};
