#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "audio/SoundId.h"
#include "engine/core/Math.h"
#include "framework/Singleton.h"

class AudioSourceBase;
namespace Pellory {
struct SoundConfig;
}

/// Plays the rows of the table `SoundConfig` on pooled channels, and keeps the player's mute switches.
class AudioServices : public Singleton<AudioServices> {
public:
    static constexpr engine::Vec3 DefaultPos{0};

    AudioServices();
    ~AudioServices();

    /// Takes the mute switches from the player's data.
    void InitData();
    /// Once a frame: finds the plays that have finished.
    void Update();

    /// `action` runs when the play has finished. A sixth play of one id at a time is refused, and its action dropped,
    /// unless the row has priority.
    void Play2DSound(int id, engine::Action action = nullptr);
    void PlaySound(int id, float x, float y, float z, engine::Action action = nullptr);
    /// Plays a sound so many times, one after another.
    void PlayAudioToTime(int time, int id);

    /// The player's switches, which are stored.
    void SetMute(bool isMute);
    void SetBGMMute(bool isMute);
    /// Silences the playing effects for a while, as around an advert. It never overrules the player's own switch.
    void MuteAllAudioSource(bool isMute);
    /// The stored volume from 0 to 100, which no source follows.
    int GetCurrentVolume() const;
    void SetVolume(int volume);

    /// Effects of the archive "Sound" are never paused or silenced by these. `complete` runs, and the answer is true,
    /// when the music's state has changed.
    void PauseAllAudioSource(bool isPause, const engine::Action& complete = nullptr);
    bool PauseEffectAudioSource(bool isPause);
    bool PauseBGMAudioSource(bool isPause);
    void SetIdleEffectSoundsVolume(bool haveVolume);

    void PlayBGM(int id, engine::Action action = nullptr);
    /// 0 is the main screen's music, 1 a battle's, 2 a tune of its own.
    void ChangeLoopBGM(int isBattle);
    void PlayMainLoopBGM();
    void PlayBattleLoopBGM(int index);
    void ChangeIdleAudios() {}
    float GetBgmVolume() const;
    /// Slides the music's pitch to `num` over `time` seconds, in `invert` ticks.
    void SetAudioPlayPitch(float num, float time, engine::Action complete = nullptr, int invert = 60);
    void BGMVolumeLerp(float time, float value);

    bool IsMute = false;
    bool IsBGMMute = false;
    bool IsEffectPause = false;
    bool IsBGMPause = false;
    bool IsLoaded = false;
    int lastPlayedIndex = 0;  ///< The last choice of `ChangeLoopBGM`.

private:
    bool CheckPlayingSound(const Pellory::SoundConfig& config) const;
    AudioSourceBase& GetEffectAudioSource();
    void ReturnToEffectPool(AudioSourceBase& source, const engine::Action& action);
    void PlayLoopPart(int id, engine::Action next);

    std::unique_ptr<AudioSourceBase> _bgmAudioSource;
    std::vector<std::unique_ptr<AudioSourceBase>> _effectSources;
    std::deque<AudioSourceBase*> _effectAudioPool;
    std::vector<AudioSourceBase*> _playingAudio;  ///< Oldest first.
    std::vector<AudioSourceBase*> _updating;      ///< Kept, so that a frame allocates nothing.
    int _currentBGMIndex = 0;
};
