/*
 * Plays one sound at a time on an engine source of its own and reports when it counts as finished.
 * PlaySound takes ownership of a play's record, hands the one it replaces back to the pool and
 * starts the clip. Update then polls the source, and runs the record's callback once enough has
 * been heard.
 */
#include "audio/AudioSourceBase.h"

#include "audio/SoundServices.h"
#include "config/tables/SoundConfig.h"
#include "data/PlayerDataServices.h"
#include "framework/resources/ResourcesService.h"
#include "framework/scene/Define.h"

// GO is declared before AudioSource in the class, so it already exists when the component is added
// to it.
AudioSourceBase::AudioSourceBase()
    : GO(engine::GameObject::Create("Sound", &Pellory::Define::Sound())),
      AudioSource(GO->AddComponent<engine::AudioSource>()) {}

bool AudioSourceBase::PlaySound(std::unique_ptr<::SoundData> soundData) {
    SoundServices& sounds = SoundServices::Instance();
    sounds.ReturnToSoundPool(std::exchange(SoundData, std::move(soundData)));
    const Pellory::SoundConfig& config = *SoundData->Config;
    // A row that names no archive of the game cannot be played, and every button plays one.
    if (!Pellory::ResourcesService::Instance().IsABLoaded(config.ABName)) {
        throw engine::FatalError(fmt::format("The sound {} has its clip \"{}\" in no loaded archive \"{}\"", config.Id,
                                             config.ClipName, config.ABName));
    }
    AudioSource->Clip = sounds.TryGetAudioClip(config.ABName + "@" + config.ClipName);
    if (!AudioSource->Clip) {
        engine::InvokeOnce(SoundData->Complete);
        return false;
    }
    _length = AudioSource->Clip->Length();
    SetSpatialBlend(static_cast<float>(config.SpatialBlend));
    AudioSource->Play();
    return true;
}

void AudioSourceBase::Update() {
    if (!SoundData) return;
    // A clip of 4 seconds with a Duration of 0.5 finishes at 2 seconds. A source that has stopped
    // finishes whatever its Duration.
    const bool isFinished = !AudioSource->IsPlaying() || currentTime() >= _length * SoundData->Config->Duration;
    if (isFinished) engine::InvokeOnce(SoundData->Complete);
}

// The earlier callback runs first and may be empty, but `action` must be callable. On a channel
// without a play it is dropped.
void AudioSourceBase::AddAction(engine::Action action) {
    if (!SoundData) return;
    SoundData->Complete = [first = std::move(SoundData->Complete), then = std::move(action)] {
        if (first) first();
        then();
    };
}

void AudioSourceBase::SetSpatialBlend(float spatialBlend) {
    const bool isOpen = PlayerDataServices::Instance().IsOpenSpatialBlend.Value() == 1;
    AudioSource->SpatialBlend = isOpen ? spatialBlend : 0;
}
