/*
 * Plays a clip through a voice if the mixer gives one, and otherwise just counts the time. `Play`
 * resets everything, enlists with the mixer and starts the voice; from then on the mixer calls
 * `ApplyToVoice` and `Advance` once a frame. Reaching the end goes through `Stop`, which also
 * frees the voice.
 */
#include "engine/sound/AudioSource.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/Voice.h"

namespace engine {

AudioSource::AudioSource() {
    // Opening the device takes a moment, which is better spent now than at the first sound.
    Shared<Mixer>();
}

// Defined here, where `Voice` is complete, because the `unique_ptr` has to delete it.
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    Stop();
    if (!Clip) return;
    _isPlaying = true;
    // Kept from the start, so that assigning another `Clip` meanwhile does not move the end of
    // this play.
    _length = Clip->Length();
    _voice = Shared<Mixer>().Enlist(*this);
    if (!_voice) return;
    // Comes before the start, or the first sound would have the default volume and place.
    ApplyToVoice();
    _voice->SetRunning(true);
}

void AudioSource::Stop() {
    _voice.reset();
    _time = 0;
    _isPlaying = false;
    _isPaused = false;
}

void AudioSource::SetPaused(bool paused) {
    if (std::exchange(_isPaused, paused) != paused && _voice) _voice->SetRunning(!paused);
}

void AudioSource::ApplyToVoice() {
    if (!_voice) return;
    const Camera* listener = SpatialBlend > 0 ? Camera::Main() : nullptr;
    // A zero offset puts the sound at the listener. A blend of 0.5 brings an object 10 units away
    // to 5.
    const Vec3 offset = listener ? listener->Owner().InverseTransformPoint(Owner().Position()) * SpatialBlend : Vec3(0);
    _voice->Set(Mute ? 0 : Volume, Pitch, offset);
}

void AudioSource::Advance(float seconds) {
    if (!_isPlaying || _isPaused) return;
    // A voice that is over has no position and counts as at the end. Without a voice, pitch 2 ends
    // a clip of 3 seconds after 1.5.
    _time = _voice ? _voice->Position().value_or(_length) : _time + seconds * Pitch;
    if (_time >= _length) Stop();
}

}  // namespace engine
