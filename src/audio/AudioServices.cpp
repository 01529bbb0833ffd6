/*
 * Plays sound effects on pooled sources and music on one source of its own. An effect is looked up
 * by id, takes a source from the pool and stays in the playing list until its completion callback
 * returns the source and runs the caller's action. Music loops by having each part's completion
 * start the next. Mute settings are kept both here and in the player's data, which InitData reads,
 * so that data must be loaded before it.
 */
#include "audio/AudioServices.h"

#include "audio/AudioSourceBase.h"
#include "audio/SoundServices.h"
#include "config/tables/ConfigService.h"
#include "config/tables/SoundConfig.h"
#include "data/PlayerDataServices.h"
#include "framework/timers/TimerService.h"
#include "framework/util/RandomHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

const SoundConfig* FindSound(int id) {
    const SoundConfig* config = ConfigService::sharedInstance().Get<SoundConfig>(id);
    if (!config) LogError("没有找到配置ID   {}", id);
    return config;
}

bool Start(AudioSourceBase& source, const SoundConfig& config, Action complete) {
    std::unique_ptr<SoundData> play = SoundServices::Instance().GetSoundData();
    play->SetData(config, std::move(complete));
    return source.PlaySound(std::move(play));
}

// Tells which plays obey pausing and the idle volume: those whose ABName is anything but "Sound".
// It reads the source's SoundData, so the source must be holding a play.
bool CanBeHeldBack(const AudioSourceBase& source) {
    return source.SoundData->Config->ABName != "Sound";
}

}  // namespace

AudioServices::AudioServices() : _bgmAudioSource(std::make_unique<AudioSourceBase>()) {}

AudioServices::~AudioServices() = default;

void AudioServices::InitData() {
    _bgmAudioSource->GO->Name = "BGM";
    SetMute(PlayerDataServices::Instance().IsEffectMute.Value());
    SetBGMMute(PlayerDataServices::Instance().IsBGMMute.Value());
    IsLoaded = true;
}

void AudioServices::Update() {
    // A finished play leaves the list and may start another, which then waits for the next frame.
    _updating = _playingAudio;
    for (AudioSourceBase* source : _updating) source->Update();
    _bgmAudioSource->Update();
}

void AudioServices::Play2DSound(int id, Action action) {
    PlaySound(id, DefaultPos.x, DefaultPos.y, DefaultPos.z, std::move(action));
}

void AudioServices::PlaySound(int id, float x, float y, float z, Action action) {
    const SoundConfig* config = FindSound(id);
    if (!config || !CheckPlayingSound(*config)) return;
    AudioSourceBase& source = GetEffectAudioSource();
    // MuteAllAudioSource reaches only sources in the playing list, so one from the pool may still
    // carry an outdated mute state.
    source.SetMute(IsMute);
    source.SetPos(x, y, z);
    // The callback may keep a reference to the source because _effectSources owns it through a
    // pointer, and growth of that list does not move it.
    const auto complete = [this, &source, action = std::move(action)] { ReturnToEffectPool(source, action); };
    if (!Start(source, *config, complete)) return;
    _playingAudio.push_back(&source);
    // A sound that starts during a pause missed the call that paused the others, so it is paused
    // here.
    if (IsEffectPause && CanBeHeldBack(source)) source.Pause(true);
}

// Plays the sound the given number of times, one after another: 3 plays it, then calls itself with
// 2, 1 and 0, where it ends. If PlaySound turns a play down, its action is dropped and the chain
// stops there.
void AudioServices::PlayAudioToTime(int time, int id) {
    if (time > 0) Play2DSound(id, [this, time, id] { PlayAudioToTime(time - 1, id); });
}

// With Priority 0 or less, a sound is turned down while five plays of the same id are in the list:
// the fifth still starts, the sixth does not. A higher priority skips the count.
bool AudioServices::CheckPlayingSound(const SoundConfig& config) const {
    constexpr int kMostIdenticalPlays = 5;
    const auto isSame = [&](const AudioSourceBase* source) { return source->SoundData->Config->Id == config.Id; };
    return config.Priority > 0 || std::ranges::count_if(_playingAudio, isSame) < kMostIdenticalPlays;
}

AudioSourceBase& AudioServices::GetEffectAudioSource() {
    if (_effectAudioPool.empty()) return *_effectSources.emplace_back(std::make_unique<AudioSourceBase>());
    AudioSourceBase& source = *_effectAudioPool.front();
    _effectAudioPool.pop_front();
    return source;
}

void AudioServices::ReturnToEffectPool(AudioSourceBase& source, const Action& action) {
    source.AudioSource->Stop();
    source.SetPos(DefaultPos.x, DefaultPos.y, DefaultPos.z);
    // SetIdleEffectSoundsVolume may have silenced this source, and its next play must not inherit
    // that.
    source.SetVolume(1);
    // Until the erase below, the source is still listed but may hold no SoundData, which
    // CheckPlayingSound and CanBeHeldBack read, so nothing may walk the list between these two
    // lines.
    SoundServices::Instance().ReturnToSoundPool(std::move(source.SoundData));
    std::erase(_playingAudio, &source);
    _effectAudioPool.push_back(&source);
    // Runs last, so that a sound started by the action no longer finds this play in the count of
    // identical ones and can reuse the source.
    if (action) action();
}

void AudioServices::SetMute(bool isMute) {
    IsMute = isMute;
    PlayerDataServices::Instance().IsEffectMute.SetValue(isMute);
    MuteAllAudioSource(isMute);
}

void AudioServices::SetBGMMute(bool isMute) {
    IsBGMMute = isMute;
    PlayerDataServices::Instance().IsBGMMute.SetValue(isMute);
    _bgmAudioSource->SetMute(isMute);
}

void AudioServices::MuteAllAudioSource(bool isMute) {
    // Passing false cannot unmute anything while IsMute is set.
    for (AudioSourceBase* source : _playingAudio) source->SetMute(isMute || IsMute);
}

int AudioServices::GetCurrentVolume() const {
    return PlayerDataServices::Instance().CurrentVolume.Value();
}

void AudioServices::SetVolume(int volume) {
    PlayerDataServices::Instance().CurrentVolume.SetValue(volume);
}

void AudioServices::PauseAllAudioSource(bool isPause, const Action& complete) {
    PauseEffectAudioSource(isPause);
    // The callback runs only if the music's pause state changed, so a second pause in a row does
    // not call it again.
    if (PauseBGMAudioSource(isPause) && complete) complete();
}

bool AudioServices::PauseEffectAudioSource(bool isPause) {
    IsEffectPause = isPause;
    for (AudioSourceBase* source : _playingAudio) {
        if (CanBeHeldBack(*source)) source->Pause(isPause);
    }
    return false;
}

bool AudioServices::PauseBGMAudioSource(bool isPause) {
    if (std::exchange(IsBGMPause, isPause) == isPause) return false;
    _bgmAudioSource->Pause(isPause);
    return true;
}

void AudioServices::SetIdleEffectSoundsVolume(bool haveVolume) {
    for (AudioSourceBase* source : _playingAudio) {
        if (CanBeHeldBack(*source)) source->SetVolume(haveVolume ? 1 : 0);
    }
}

void AudioServices::PlayBGM(int id, Action action) {
    // For an unknown id nothing starts and the action is dropped, so a loop that reaches one ends.
    if (const SoundConfig* config = FindSound(id)) Start(*_bgmAudioSource, *config, std::move(action));
}

void AudioServices::PlayLoopPart(int id, Action next) {
    // A part without a clip completes at once, and would call for its successor without end.
    PlayBGM(id, [this, next = std::move(next)] {
        if (_bgmAudioSource->AudioSource->Clip) next();
    });
}

constexpr int kFirstMusicId = 10000;

// Takes 0 for the main screen's music, 1 for a battle and 2 for a single tune that repeats. Any
// other value is only recorded in lastPlayedIndex and leaves the music as it is.
void AudioServices::ChangeLoopBGM(int isBattle) {
    constexpr int kOwnTuneId = 30032;
    lastPlayedIndex = isBattle;
    if (isBattle == 2) {
        PlayLoopPart(kOwnTuneId, [this] { ChangeLoopBGM(2); });
    } else if (isBattle == 1) {
        _currentBGMIndex = RandomHelper::RandomNumber(3, 5);
        PlayBattleLoopBGM(_currentBGMIndex);
    } else if (isBattle == 0) {
        // Any value above 1 makes PlayMainLoopBGM begin with its first part.
        _currentBGMIndex = 2;
        PlayMainLoopBGM();
    }
}

// Alternates between two parts. From 2 the index becomes 0 and plays 10000; its end raises it to
// 1, which plays 10001; the next end raises it to 2, which wraps to 0 again.
void AudioServices::PlayMainLoopBGM() {
    _currentBGMIndex = _currentBGMIndex <= 1 ? 1 : 0;
    PlayLoopPart(kFirstMusicId + _currentBGMIndex, [this] {
        ++_currentBGMIndex;
        PlayMainLoopBGM();
    });
}

// The index is captured by value, so the tune picked for the battle repeats whatever happens to
// _currentBGMIndex.
void AudioServices::PlayBattleLoopBGM(int index) {
    PlayLoopPart(kFirstMusicId + index, [this, index] { PlayBattleLoopBGM(index); });
}

float AudioServices::GetBgmVolume() const {
    return _bgmAudioSource->AudioSource->Volume;
}

void AudioServices::SetAudioPlayPitch(float num, float time, Action complete, int invert) {
    const Ref<AudioSource> music = _bgmAudioSource->AudioSource;
    // A sixtieth of the way, whatever invert is: from 1 to 0.4 each step is -0.01. Finish then
    // sets the exact pitch, so the end value does not depend on how many steps ran.
    const float step = (num - music->Pitch) / 60;
    const auto finish = [music, num, complete = std::move(complete)] {
        music->Pitch = num;
        if (complete) complete();
    };
    TimerService::Instance().Decrease(time, finish, time / invert, [music, step] {
        music->Pitch += step;
        return false;
    });
}

void AudioServices::BGMVolumeLerp(float time, float value) {
    constexpr int kSteps = 10;
    const Ref<AudioSource> music = _bgmAudioSource->AudioSource;
    // The step has no sign, as MoveTowards finds the direction and stops at the target: from 1 to
    // 0.5 it is 0.05, ten times.
    const float step = std::abs(music->Volume - value) / kSteps;
    const auto finish = [music, value] { music->Volume = value; };
    TimerService::Instance().Decrease(time, finish, time / kSteps, [music, value, step] {
        music->Volume = MoveTowards(music->Volume, value, step);
        return false;
    });
}
