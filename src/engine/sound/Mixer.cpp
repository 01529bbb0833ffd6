/*
 * Keeps the list of playing sources and drives them once a frame, with or without a device. A
 * source joins through `Enlist` when it starts, and `Mix` drops it once it has stopped. Recording
 * renders as many samples as the frame's time is worth into a buffer that `TakeRecording` empties.
 */
#include "engine/sound/Mixer.h"

#include "engine/core/Application.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/Voice.h"

namespace engine {

Mixer::Mixer() {
    Application& app = App();
    app.During(Phase::Effects).Add({this, &Mixer::Mix});
    app.During(Phase::Paused).Add({this, &Mixer::Record});
    if (!app.Host.IsRealTime()) return;
    _device = SoundDevice::OpenSpeakers();
    if (!_device) {
        LogInfo("There is no sound device, so nothing will be heard");
        return;
    }
    // The event reports only changes, so a pause that began before the device was opened has to be
    // passed on here.
    _device->SetPaused(app.IsPaused());
    app.PauseChanged.Add([device = _device.get()](bool paused) { device->SetPaused(paused); });
}

void Mixer::StartRecording() {
    if (App().Host.IsRealTime()) Fail("Sound can be recorded only on a virtual clock");
    if (!_device) _device = SoundDevice::OpenLoopback(kRecordingRate);
    if (!_device) Fail("OpenAL offers no loopback device");
    _isRecording = true;
}

std::vector<float> Mixer::TakeRecording() {
    return std::exchange(_recording, {});
}

std::unique_ptr<Voice> Mixer::Enlist(AudioSource& source) {
    // A source that stops and plays again before the next `Mix` is still listed; a second entry
    // would advance it twice a frame.
    if (std::ranges::find(_playing, &source, &Ref<AudioSource>::Get) == _playing.end()) _playing.push_back(source);
    return _device ? std::make_unique<Voice>(_device, *source.Clip) : nullptr;
}

void Mixer::Mix() {
    std::erase_if(_playing, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    // Settings go first, so that the samples recorded next have them. Positions are read last, so
    // that they include those samples.
    for (const Ref<AudioSource>& source : _playing) source->ApplyToVoice();
    Record();
    for (const Ref<AudioSource>& source : _playing) source->Advance(App().Time.UnscaledDelta);
}

void Mixer::Record() {
    if (!_isRecording) return;
    _samplesOwed += App().Time.UnscaledDelta * kRecordingRate;
    const auto count = static_cast<std::size_t>(_samplesOwed);
    // Carries the fraction over. A frame of 1/64 s is worth 689.0625 samples: 689 are taken, and
    // after 16 frames the rests add up to one more.
    _samplesOwed -= count;
    _recording.resize(_recording.size() + count);
    // During a pause the new samples keep the zeros from `resize`, so the recording stays as long
    // as the time that has passed.
    if (!App().IsPaused()) _device->Render(std::span(_recording).last(count));
}

}  // namespace engine
