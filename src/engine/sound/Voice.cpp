#include "engine/sound/Voice.h"

namespace engine {

Voice::Voice(std::shared_ptr<SoundDevice> device, const AudioClip& clip) : _device(std::move(device)) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_device->BufferOf(clip)));
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
}

void Voice::Set(float volume, float pitch, Vec3 offset) {
    alSourcef(_source, AL_GAIN, volume);
    alSourcef(_source, AL_PITCH, pitch);
    // OpenAL's space is right-handed.
    alSource3f(_source, AL_POSITION, offset.x, offset.y, -offset.z);
}

void Voice::SetRunning(bool running) {
    if (!IsOver()) (running ? alSourcePlay : alSourcePause)(_source);
}

std::optional<float> Voice::Position() const {
    float seconds = 0;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return IsOver() ? std::nullopt : std::optional(seconds);
}

bool Voice::IsOver() const {
    // A voice that the device had no room for has no state, and so is over from the start.
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace engine
