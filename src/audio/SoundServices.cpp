/*
 * Looks up audio clips by name and recycles the records of plays. Both lookups share one cache, in
 * which a null entry marks a clip that was not found, so that a repeated miss costs no second
 * search.
 */
#include "audio/SoundServices.h"

#include "framework/resources/ResourcesService.h"

using namespace engine;
using namespace Pellory;

std::shared_ptr<AudioClip> SoundServices::TryGetAudioClip(const std::string& name) {
    if (const auto known = _audioClips.find(name); known != _audioClips.end()) return known->second;
    const std::size_t at = name.find('@');
    const GameObject& archive = ResourcesService::Instance().GetAsset(name.substr(0, at));
    // The right side is evaluated first, so a lookup that throws leaves no entry behind.
    return _audioClips[name] = GameObjectHelper::Get<AudioClip>(archive, name.substr(at + 1));
}

std::shared_ptr<AudioClip> SoundServices::TryGetAudioClipFromResource(const std::string& name) {
    if (const auto known = _audioClips.find(name); known != _audioClips.end()) return known->second;
    return _audioClips[name] = Shared<Assets>().Resources().Find<AudioClip>("Sound/" + name);
}

std::unique_ptr<SoundData> SoundServices::GetSoundData() {
    if (_soundPool.empty()) return std::make_unique<SoundData>();
    std::unique_ptr<SoundData> soundData = std::move(_soundPool.back());
    _soundPool.pop_back();
    return soundData;
}

void SoundServices::ReturnToSoundPool(std::unique_ptr<SoundData> soundData) {
    if (!soundData) return;
    // Resetting now releases whatever the callback had captured, rather than holding it while the
    // record waits.
    soundData->ResetData();
    _soundPool.push_back(std::move(soundData));
}
